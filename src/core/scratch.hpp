// Storage for text written by rules and readers: text_buffer (bytes with a fixed room that move to
// the thread's arena when a write would pass it) and scratch_text (a text_buffer whose room is on the
// stack). A rule call on a span of a few dozen bytes touches neither the heap nor the arena.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tnrules {

// Per-thread storage reused across calls, for scratch text that outgrows its room. Blocks are
// taken and given back in any order; the arena's memory is reused once every block is back.
namespace arena {
// A block of at least `n` bytes; `n` becomes its actual size.
char* take(std::size_t& n);
// Grows the block in place to at least `n` bytes when it is the last one taken and there is room;
// `n` becomes its new size.
bool extend(char* block, std::size_t size, std::size_t& n) noexcept;
void give_back(char* block, std::size_t size) noexcept;
}  // namespace arena

// Bytes with a room: the caller's buffer of a C call, or a scratch's stack array. A write that
// would pass the room moves the text to arena storage first, so nothing is ever written past it.
// Views of the text (view(), data()) hold until the next write that grows it.
class text_buffer {
 public:
  text_buffer(const text_buffer&) = delete;
  text_buffer& operator=(const text_buffer&) = delete;

  const char* data() const { return data_; }
  char* data() { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return cap_; }
  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: scratch text passes as a view
  char back() const { return data_[size_ - 1]; }        // only when !empty()
  char operator[](std::size_t i) const { return data_[i]; }
  friend bool operator==(const text_buffer& a, std::string_view b) { return a.view() == b; }

  void clear() { size_ = 0; }
  // Truncates, or pads with NUL bytes.
  void resize(std::size_t n) {
    if (n > size_) {
      reserve(n);
      std::memset(data_ + size_, 0, n - size_);
    }
    size_ = n;
  }
  void reserve(std::size_t n) {
    if (n > cap_) grow(n);
  }
  void append(std::string_view s) {
    if (s.size() > cap_ - size_) return append_moving(s);
    if (s.size() == 1)  // a character of ASCII, the most common append, without a call
      data_[size_] = s[0];
    else if (!s.empty())
      std::memcpy(data_ + size_, s.data(), s.size());
    size_ += s.size();
  }
  // Appends the first `n` of the 16 bytes at `block`, a row of a table of readings: all 16 are
  // copied at once where the room allows, the bytes past `n` left unused.
  void append_block(const char* block, std::size_t n) {
    if (cap_ - size_ < 16) return append({block, n});
    std::memcpy(data_ + size_, block, 16);
    size_ += n;
  }
  void push_back(char c) {
    if (size_ == cap_) grow(size_ + 1);
    data_[size_++] = c;
  }
  void pop_back() { --size_; }
  // Replaces the text from `at` on with `s`, which may lie in this buffer.
  void assign_from(std::size_t at, std::string_view s);
  void assign(std::string_view s) { assign_from(0, s); }
  // Adds `n` bytes at the end and returns where they start; their content is unspecified until
  // written. Readers that write fixed-size blocks take room with slack and trim with resize().
  char* extend(std::size_t n) {
    reserve(size_ + n);
    char* p = data_ + size_;
    size_ += n;
    return p;
  }
  // Where `n` bytes can be written at the end without moving the text, or nullptr when the room
  // is short of them; nothing counts as written until commit() adds it.
  char* spare(std::size_t n) { return cap_ - size_ >= n ? data_ + size_ : nullptr; }
  // Adds `n` bytes written at spare() to the text (at most those spare() offered).
  void commit(std::size_t n) { size_ += n; }

 protected:
  text_buffer(char* room, std::size_t size, std::size_t capacity) noexcept
      : data_(room), size_(size), cap_(capacity) {}
  ~text_buffer() {
    if (in_arena_) arena::give_back(data_, cap_);
  }
  // Moves the text to arena storage now, whatever its size (for rooms that must not be written).
  void move_out() { grow(cap_ + 1); }

 private:
  void grow(std::size_t need);  // to arena storage of at least `need` bytes
  void append_moving(std::string_view s);

  char* data_;
  std::size_t size_;
  std::size_t cap_;
  bool in_arena_ = false;
};

// Scratch text on the stack: `Room` bytes before it moves to the arena. Not copyable; pass it as
// an Out to be written, or as a string_view to be read.
template <std::size_t Room>
class basic_scratch_text : public text_buffer {
 public:
  basic_scratch_text() noexcept : text_buffer(room_, 0, Room) {}
  explicit basic_scratch_text(std::string_view s) : basic_scratch_text() { append(s); }

 private:
  char room_[Room];
};

// Holds the reading of a short span, or the span itself, without leaving the stack.
using scratch_text = basic_scratch_text<256>;

// The caller's buffer of a C call: `held` bytes of text already there, room for `room` bytes and a
// NUL. finish() writes the NUL-terminated result into the caller's buffer.
class caller_buffer : public text_buffer {
 public:
  caller_buffer(char* buf, std::size_t held, std::size_t room) noexcept
      : text_buffer(buf, held, room), caller_(buf) {}
  // Writes nothing into the caller's buffer before finish(): for a span that lies in it.
  void keep_apart() { move_out(); }
  // The text and its NUL into the caller's buffer, copied back from the arena when it moved
  // there, as far as it reaches.
  void finish() {
    if (data() != caller_) std::memcpy(caller_, data(), size());
    caller_[size()] = '\0';
  }

 private:
  char* caller_;
};

}  // namespace tnrules

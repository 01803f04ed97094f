// The per-thread arena and the slow paths of text_buffer: what runs when text outgrows its room.
#include "scratch.hpp"

#include <algorithm>
#include <functional>
#include <new>

#include "per_thread.hpp"

namespace tnrules {

namespace {

// Chunks of memory used as a stack of blocks. A block given back while it is the last one taken
// is reused at once; any other is reused when every block is back, which happens at the end of
// every rule call. Only the largest chunk is kept between calls, and only up to `keep_limit`.
class block_arena {
 public:
  block_arena() = default;
  block_arena(const block_arena&) = delete;
  block_arena& operator=(const block_arena&) = delete;
  ~block_arena() {
    while (head_ != nullptr) drop_head();
  }

  char* take(std::size_t& n) {
    n = round_up(n);
    if (head_ == nullptr || static_cast<std::size_t>(end_ - top_) < n) add_chunk(n);
    char* p = top_;
    top_ += n;
    ++live_;
    return p;
  }

  bool extend(char* block, std::size_t size, std::size_t& n) noexcept {
    if (head_ == nullptr || block + size != top_) return false;
    const std::size_t want = round_up(n);
    if (static_cast<std::size_t>(end_ - block) < want) return false;
    top_ = block + want;
    n = want;
    return true;
  }

  void give_back(char* block, std::size_t size) noexcept {
    if (block + size == top_) top_ = block;
    if (--live_ == 0) reset();
  }

 private:
  struct chunk {
    chunk* previous;
    std::size_t size;  // bytes after the header
  };
  static constexpr std::size_t align = alignof(std::max_align_t);
  static constexpr std::size_t header = (sizeof(chunk) + align - 1) / align * align;
  static constexpr std::size_t first_chunk = 16 * 1024;
  static constexpr std::size_t keep_limit = 4 * 1024 * 1024;

  static std::size_t round_up(std::size_t n) { return (n + align - 1) / align * align; }
  static char* bytes_of(chunk* c) { return reinterpret_cast<char*>(c) + header; }

  void add_chunk(std::size_t n) {
    std::size_t size = std::max(n, head_ == nullptr ? first_chunk : 2 * head_->size);
    auto* c = static_cast<chunk*>(::operator new(header + size));
    c->previous = head_;
    c->size = size;
    head_ = c;
    top_ = bytes_of(c);
    end_ = top_ + size;
  }

  void drop_head() noexcept {
    chunk* previous = head_->previous;
    ::operator delete(head_);
    head_ = previous;
  }

  // Every block is back: keep the newest (largest) chunk for the next call, unless it is huge.
  void reset() noexcept {
    if (head_ == nullptr) return;
    while (head_->previous != nullptr) {
      chunk* older = head_->previous;
      head_->previous = older->previous;
      ::operator delete(older);
    }
    if (head_->size > keep_limit) drop_head();
    top_ = head_ != nullptr ? bytes_of(head_) : nullptr;
    end_ = head_ != nullptr ? top_ + head_->size : nullptr;
  }

  chunk* head_ = nullptr;
  char* top_ = nullptr;
  char* end_ = nullptr;
  std::size_t live_ = 0;
};

block_arena& local_arena() { return per_thread<block_arena>(); }

// The first arena block of a buffer: room for a few readings, so that growth is rare.
constexpr std::size_t least_block = 1024;

}  // namespace

namespace arena {
char* take(std::size_t& n) { return local_arena().take(n); }
bool extend(char* block, std::size_t size, std::size_t& n) noexcept {
  return local_arena().extend(block, size, n);
}
void give_back(char* block, std::size_t size) noexcept { local_arena().give_back(block, size); }
}  // namespace arena

void text_buffer::grow(std::size_t need) {
  std::size_t n = std::max({need, 2 * cap_, least_block});
  if (in_arena_ && arena::extend(data_, cap_, n)) {
    cap_ = n;
    return;
  }
  char* block = arena::take(n);
  if (size_ != 0) std::memcpy(block, data_, size_);
  if (in_arena_) arena::give_back(data_, cap_);
  data_ = block;
  cap_ = n;
  in_arena_ = true;
}

void text_buffer::append_moving(std::string_view s) {
  // The text appended may be this buffer's own: find it again after the move.
  const char* old = data_;
  const bool own =
      std::less_equal<const char*>()(old, s.data()) && std::less<const char*>()(s.data(), old + size_);
  const std::size_t offset = own ? static_cast<std::size_t>(s.data() - old) : 0;
  grow(size_ + s.size());
  const char* from = own ? data_ + offset : s.data();
  std::memcpy(data_ + size_, from, s.size());
  size_ += s.size();
}

void text_buffer::assign_from(std::size_t at, std::string_view s) {
  const char* old = data_;
  const bool own =
      std::less_equal<const char*>()(old, s.data()) && std::less<const char*>()(s.data(), old + size_);
  const std::size_t offset = own ? static_cast<std::size_t>(s.data() - old) : 0;
  if (at + s.size() > cap_) grow(at + s.size());
  const char* from = own ? data_ + offset : s.data();
  if (!s.empty()) std::memmove(data_ + at, from, s.size());
  size_ = at + s.size();
}

}  // namespace tnrules

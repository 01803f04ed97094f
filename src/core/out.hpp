// Out: the view of an output that every rule and reader writes to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scratch.hpp"

namespace tnrules {

// A view of an output from a base offset on: of a text_buffer (the caller's buffer of a C call, a
// scratch) or of a std::string. It reproduces the C convention of handing a nested reader either
// the caller's own buffer (`out`) or the address of its terminating NUL (`out.end()`): a reader
// sees, clears and appends only to the part of the output at or after its base.
class Out {
 public:
  // Implicit, so that scratch text and strings pass as views.
  Out(text_buffer& buf) : Out(buf, 0) {}  // NOLINT
  Out(text_buffer& buf, std::size_t base) : target_(reinterpret_cast<std::uintptr_t>(&buf)), base_(base) {}
  Out(std::string& str) : Out(str, 0) {}  // NOLINT
  Out(std::string& str, std::size_t base)
      : target_(reinterpret_cast<std::uintptr_t>(&str) | 1), base_(base) {}

  std::string_view view() const { return whole().substr(base_); }
  std::size_t size() const { return whole_size() - base_; }
  bool empty() const { return whole_size() == base_; }
  char back() const { return is_string() ? str()->back() : buf()->back(); }  // only when !empty()
  char operator[](std::size_t i) const { return is_string() ? (*str())[base_ + i] : (*buf())[base_ + i]; }

  void clear() { resize(0); }
  // Truncates (or pads with NUL bytes) this view to n bytes.
  void resize(std::size_t n) {
    if (is_string())
      str()->resize(base_ + n);
    else
      buf()->resize(base_ + n);
  }
  void append(std::string_view s) {
    if (is_string())
      str()->append(s);
    else
      buf()->append(s);
  }
  // The first `n` of the 16 bytes at `block` (see text_buffer::append_block).
  void append_block(const char* block, std::size_t n) {
    if (is_string())
      str()->append(block, n);
    else
      buf()->append_block(block, n);
  }
  void push_back(char c) {
    if (is_string())
      str()->push_back(c);
    else
      buf()->push_back(c);
  }
  // Replaces what this view holds; `s` may lie in the output itself.
  void assign(std::string_view s) {
    if (is_string())
      str()->replace(base_, std::string::npos, s);
    else
      buf()->assign_from(base_, s);
  }

  // Adds `n` bytes of room at the end and returns where they start, for readers that write
  // their words straight into place; they trim what they did not use with resize(). The bytes
  // are unspecified until written (NUL in a std::string).
  char* extend(std::size_t n) {
    if (!is_string()) return buf()->extend(n);
    const std::size_t at = str()->size();
    str()->resize(at + n);
    return str()->data() + at;
  }

  // Where `n` bytes can be written at the end of a text_buffer without moving it, or nullptr
  // (always for a std::string): readers that write fixed-size blocks write there directly and
  // commit() what they keep, or take another way when it is null.
  char* spare(std::size_t n) const { return is_string() ? nullptr : buf()->spare(n); }
  void commit(std::size_t n) const { buf()->commit(n); }  // only after a spare() that was not null

  // A nested view starting at the current end: what C code gets from `out + strlen(out)`.
  Out end() const {
    Out e = *this;
    e.base_ = whole_size();
    return e;
  }

  std::size_t base() const { return base_; }

 private:
  // One word for the target, so that an Out passes in two registers: a text_buffer's address, or
  // a std::string's with the low bit set (both are aligned to more than one byte).
  bool is_string() const { return (target_ & 1) != 0; }
  text_buffer* buf() const { return reinterpret_cast<text_buffer*>(target_); }
  std::string* str() const { return reinterpret_cast<std::string*>(target_ & ~std::uintptr_t{1}); }
  std::string_view whole() const { return is_string() ? std::string_view(*str()) : buf()->view(); }
  std::size_t whole_size() const { return is_string() ? str()->size() : buf()->size(); }

  std::uintptr_t target_;
  std::size_t base_;
};

static_assert(alignof(text_buffer) > 1 && alignof(std::string) > 1);

}  // namespace tnrules

// Out: the view of an output that every rule and reader writes to.
#pragma once

#include <cstddef>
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
  Out(text_buffer& buf) : buf_(&buf), str_(nullptr), base_(0) {}  // NOLINT
  Out(text_buffer& buf, std::size_t base) : buf_(&buf), str_(nullptr), base_(base) {}
  Out(std::string& str) : buf_(nullptr), str_(&str), base_(0) {}  // NOLINT
  Out(std::string& str, std::size_t base) : buf_(nullptr), str_(&str), base_(base) {}

  std::string_view view() const { return whole().substr(base_); }
  std::size_t size() const { return whole_size() - base_; }
  bool empty() const { return whole_size() == base_; }
  char back() const { return buf_ != nullptr ? buf_->back() : str_->back(); }  // only when !empty()
  char operator[](std::size_t i) const { return buf_ != nullptr ? (*buf_)[base_ + i] : (*str_)[base_ + i]; }

  void clear() { resize(0); }
  // Truncates (or pads with NUL bytes) this view to n bytes.
  void resize(std::size_t n) {
    if (buf_ != nullptr)
      buf_->resize(base_ + n);
    else
      str_->resize(base_ + n);
  }
  void append(std::string_view s) {
    if (buf_ != nullptr)
      buf_->append(s);
    else
      str_->append(s);
  }
  void push_back(char c) {
    if (buf_ != nullptr)
      buf_->push_back(c);
    else
      str_->push_back(c);
  }
  // Replaces what this view holds; `s` may lie in the output itself.
  void assign(std::string_view s) {
    if (buf_ != nullptr)
      buf_->assign_from(base_, s);
    else
      str_->replace(base_, std::string::npos, s);
  }

  // Adds `n` bytes of room at the end and returns where they start, for readers that write
  // their words straight into place; they trim what they did not use with resize(). The bytes
  // are unspecified until written (NUL in a std::string).
  char* extend(std::size_t n) {
    if (buf_ != nullptr) return buf_->extend(n);
    const std::size_t at = str_->size();
    str_->resize(at + n);
    return str_->data() + at;
  }

  // A nested view starting at the current end: what C code gets from `out + strlen(out)`.
  Out end() const { return buf_ != nullptr ? Out(*buf_, buf_->size()) : Out(*str_, str_->size()); }

  std::size_t base() const { return base_; }

 private:
  std::string_view whole() const { return buf_ != nullptr ? buf_->view() : std::string_view(*str_); }
  std::size_t whole_size() const { return buf_ != nullptr ? buf_->size() : str_->size(); }

  text_buffer* buf_;
  std::string* str_;
  std::size_t base_;
};

}  // namespace tnrules

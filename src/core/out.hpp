// Out: the view of an output string that every rule and reader writes to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tnrules {

// A view of an output string from a base offset on. It reproduces the C convention of handing a
// nested reader either the caller's own buffer (`out`) or the address of its terminating NUL
// (`out.end()`): a reader sees, clears and appends only to the part of the string at or after
// its base.
class Out {
 public:
  Out(std::string& buf) : buf_(&buf), base_(0) {}  // NOLINT: implicit, so scratch strings pass as views
  Out(std::string& buf, std::size_t base) : buf_(&buf), base_(base) {}

  std::string_view view() const { return std::string_view(*buf_).substr(base_); }
  std::size_t size() const { return buf_->size() - base_; }
  bool empty() const { return buf_->size() == base_; }
  char back() const { return buf_->back(); }  // only when !empty()
  char operator[](std::size_t i) const { return (*buf_)[base_ + i]; }

  void clear() { buf_->resize(base_); }
  void resize(std::size_t n) { buf_->resize(base_ + n); }  // truncate (or pad) this view to n bytes
  void append(std::string_view s) { buf_->append(s); }
  void push_back(char c) { buf_->push_back(c); }
  void assign(std::string_view s) {
    clear();
    append(s);
  }

  // Adds `n` bytes of room at the end and returns where they start, for readers that write
  // their words straight into place; they trim what they did not use with resize().
  char* extend(std::size_t n) {
    const std::size_t at = buf_->size();
    buf_->resize(at + n);
    return buf_->data() + at;
  }

  // A nested view starting at the current end: what C code gets from `out + strlen(out)`.
  Out end() const { return Out(*buf_, buf_->size()); }

  std::size_t base() const { return base_; }

 private:
  std::string* buf_;
  std::size_t base_;
};

}  // namespace tnrules

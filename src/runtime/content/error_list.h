#pragma once
// Collects the problems of one package. A broken file can hold millions of them; only the first few
// hundred are kept, the rest counted.

#include <string>
#include <vector>

#include "runtime/content/package.h"

namespace qv::rt {

class ErrorList {
  public:
    explicit ErrorList(size_t cap) : cap_(cap) {}

    void add(std::string symbol, std::string message) {
        ++count_;
        if (errors_.size() < cap_) errors_.push_back(PackageError{std::move(symbol), std::move(message)});
    }
    size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The kept errors, with a last line that says how many more there were.
    std::vector<PackageError> take() {
        if (count_ > errors_.size())
            errors_.push_back(PackageError{{}, std::to_string(count_ - errors_.size()) + " more errors"});
        count_ = 0;
        return std::move(errors_);
    }

  private:
    size_t cap_;
    size_t count_ = 0;
    std::vector<PackageError> errors_;
};

} // namespace qv::rt

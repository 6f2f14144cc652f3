#pragma once

#include <stdexcept>
#include <string>

namespace brenvale::baker {

/// A fault in a source file, worded for its author.
class BakeError : public std::runtime_error {
public:
    /// `line` counts from 1; 0 means the file as a whole.
    explicit BakeError(const std::string& message, int line = 0) : std::runtime_error(message), line_(line) {}

    int line() const { return line_; }

private:
    int line_;
};

}  // namespace brenvale::baker

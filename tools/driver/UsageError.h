#pragma once

#include <stdexcept>

namespace brenvale {

/// An unknown game, option or script line. The message is the one line that the user gets.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brenvale

/*
 * Collects an answer under one mutex while other threads wait for it. `append` and `finish` wake
 * the waiting `read` and `size` calls, and once the transfer is done its body and outcome no
 * longer change.
 */
#include "engine/services/internal/Transfer.h"

#include <algorithm>
#include <utility>

namespace brenvale {

bool Transfer::append(std::string_view bytes, std::int64_t announcedSize) {
    std::unique_lock lock(mutex_);
    if (done_) return false;
    // `cmp_greater` keeps an unknown size of -1 negative; a plain comparison would turn it into a
    // huge unsigned number.
    if (body_.size() + bytes.size() > order_.maxBytes || std::cmp_greater(announcedSize, order_.maxBytes)) {
        // `finish` takes the same mutex, which cannot be locked twice.
        lock.unlock();
        finish(WebResult::Outcome::NetworkError, "The answer is too large");
        return false;
    }
    // Growing would copy a whole clip under the lock, which the main thread takes to cancel.
    if (announcedSize > 0) body_.reserve(static_cast<std::size_t>(announcedSize));
    body_ += bytes;
    announcedSize_ = announcedSize;
    changed_.notify_all();
    return true;
}

void Transfer::finish(WebResult::Outcome outcome, std::string error) {
    const std::lock_guard lock(mutex_);
    if (done_) return;
    outcome_ = outcome;
    error_ = std::move(error);
    done_ = true;
    changed_.notify_all();
}

WebResult Transfer::result() const {
    const std::lock_guard lock(mutex_);
    return {outcome_, outcome_ == WebResult::Outcome::Success ? body_ : error_};
}

// Gives what has arrived, not a full buffer: with 100 bytes there, 64 asked for at offset 90 yield
// 10. The result is 0 only past the end of a finished body.
int Transfer::read(std::int64_t offset, std::span<std::uint8_t> into) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_ || offset < std::ssize(body_); });
    if (hasFailed() || offset < 0) return -1;
    if (offset >= std::ssize(body_)) return 0;
    const auto bytes = std::string_view(body_).substr(static_cast<std::size_t>(offset), into.size());
    std::ranges::copy(bytes, into.begin());
    return static_cast<int>(bytes.size());
}

std::int64_t Transfer::size() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_ || announcedSize_ >= 0; });
    if (hasFailed()) return -1;
    return done_ ? std::ssize(body_) : announcedSize_;
}

}  // namespace brenvale

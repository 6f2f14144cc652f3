#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/WebRequest.h"
#include "engine/services/plugin/VideoPlugin.h"

namespace brenvale {

/// One request and its answer, shared between the web thread, which fills it, and whoever reads it. A video
/// decoder can read the answer while it is still arriving.
class Transfer final : public VideoSource {
public:
    struct Order {
        std::string url;
        /// An encoded form makes it a post.
        std::optional<std::string> form;
        int timeoutSeconds = 0;
        std::size_t maxBytes = 0;
        std::string caFile;
    };

    explicit Transfer(Order order) : order_(std::move(order)) {}

    const Order& order() const { return order_; }

    /// False once the transfer has ended, which too long an answer makes it do. `announcedSize` is negative
    /// when the server gave none.
    bool append(std::string_view bytes, std::int64_t announcedSize);
    /// Only the first call counts. Any thread may end a transfer; the web thread then drops it.
    void finish(WebResult::Outcome outcome, std::string error = {});
    void cancel() { finish(WebResult::Outcome::NetworkError, "Cancelled"); }

    bool isDone() const { return done_; }
    WebResult result() const;

    int read(std::int64_t offset, std::span<std::uint8_t> into) override;
    std::int64_t size() override;

private:
    bool hasFailed() const { return done_ && outcome_ != WebResult::Outcome::Success; }

    const Order order_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> done_ = false;
    WebResult::Outcome outcome_ = WebResult::Outcome::NetworkError;
    std::string body_;
    std::string error_;
    std::int64_t announcedSize_ = -1;
};

}  // namespace brenvale

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brenvale {

class Transfer;

/// The fields of a form post.
class WebForm {
public:
    WebForm& add(std::string_view name, std::string_view value);
    /// As application/x-www-form-urlencoded.
    const std::string& encoded() const { return encoded_; }

private:
    std::string encoded_;
};

struct WebResult {
    enum class Outcome { Success, NetworkError, HttpError };

    Outcome outcome = Outcome::NetworkError;
    /// The body after a success, and otherwise what went wrong.
    std::string text;

    bool succeeded() const { return outcome == Outcome::Success; }
};

/// An http or https request, which runs off the main thread. Certificates are verified, against the
/// publisher's CA file if there is one. The request runs to its end even if this handle is dropped; only the
/// end of the world cuts it short.
///
///     const WebRequest request = WebRequest::get(url, 20);
///     co_await until([&] { return request.isDone(); });
class WebRequest {
public:
    /// A longer answer is a network error.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20;

    /// A time-out of 0 or less is none.
    static WebRequest get(std::string url, int timeoutSeconds);
    static WebRequest post(std::string url, const WebForm& form, int timeoutSeconds);

    bool isDone() const;
    /// Meaningful once the request is done.
    WebResult result() const;

private:
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<Transfer> transfer_;
};

}  // namespace brenvale

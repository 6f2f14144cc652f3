/*
 * Hands each request to the world's WebSystem as an order and keeps the shared transfer that comes
 * back, which the web thread fills while `isDone` and `result` look at it.
 */
#include "engine/services/WebRequest.h"

#include "engine/scene/World.h"
#include "engine/services/Url.h"
#include "engine/services/internal/WebSystem.h"

namespace brenvale {

// Fields keep the order of the calls, and a repeated name is sent twice: adding a=1 and then b=2
// gives a=1&b=2.
WebForm& WebForm::add(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += Url::percentEncode(name) + '=' + Url::percentEncode(value);
    return *this;
}

WebRequest WebRequest::get(std::string url, int timeoutSeconds) {
    return WebRequest(world().system<WebSystem>().start(
        {.url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxBytes = kMaxBodyBytes}));
}

WebRequest WebRequest::post(std::string url, const WebForm& form, int timeoutSeconds) {
    return WebRequest(world().system<WebSystem>().start({.url = std::move(url),
                                                         .form = form.encoded(),
                                                         .timeoutSeconds = timeoutSeconds,
                                                         .maxBytes = kMaxBodyBytes}));
}

bool WebRequest::isDone() const {
    return transfer_->isDone();
}

WebResult WebRequest::result() const {
    return transfer_->result();
}

}  // namespace brenvale

/*
 * Runs transfers side by side on one libcurl multi handle. `add` gives a transfer an easy handle,
 * and each `pump` lets libcurl move the data, turns its end messages into outcomes, drops what has
 * ended and then waits briefly. Bytes reach the transfer through `receive`, on the thread that
 * pumps.
 */
#include "engine/services/internal/CurlSession.h"

#include <algorithm>

#include "engine/services/Url.h"

namespace brenvale {
namespace {

using Outcome = WebResult::Outcome;

constexpr int kPollMilliseconds = 20;
constexpr long kMaxRedirects = 5;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

}  // namespace

CurlSession::CurlSession(const Curl& curl) : curl_(curl), multi_(curl.multiInit(), curl.multiCleanup) {}

// Handles must leave the multi handle before either is cleaned up, so the flights are ended and
// dropped before the members go.
CurlSession::~CurlSession() {
    for (const Flight& flight : flights_) flight.transfer->cancel();
    dropEnded();
}

void CurlSession::add(std::shared_ptr<Transfer> transfer) {
    // Listed before it is configured, because `configure` gives libcurl the address of this very
    // element.
    flights_.push_back({curl_, std::move(transfer), {curl_.easyInit(), curl_.easyCleanup}});
    Flight& flight = flights_.back();
    if (flight.handle && configure(flight) && curl_.multiAdd(multi_.get(), flight.handle.get()) == CURLM_OK)
        return;
    // The flight stays listed until the `dropEnded` of the next `pump`.
    flight.transfer->finish(Outcome::NetworkError, "The request could not be set up");
}

bool CurlSession::configure(Flight& flight) const {
    const Transfer::Order& order = flight.transfer->order();
    bool accepted = true;
    // libcurl reads the value as a variadic argument, so its type must be exact: numbers have to
    // be long. After one refusal the remaining options are skipped.
    const auto set = [&](CURLoption option, auto value) {
        accepted = accepted && curl_.easySetOption(flight.handle.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, order.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, Url::isSecure(order.url) ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT, static_cast<long>(std::max(order.timeoutSeconds, 0)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or else dropping a transfer waits for its name look-up.
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &flight);
    // libcurl does not copy the post body. The pointer holds because the flight shares ownership
    // of the transfer, whose order is const.
    if (order.form) set(CURLOPT_POSTFIELDS, order.form->c_str());
    if (!order.caFile.empty()) set(CURLOPT_CAINFO, order.caFile.c_str());
    if (isLoopback(order.url)) set(CURLOPT_NOPROXY, "127.0.0.1");
    return accepted;
}

// Returning fewer bytes than came makes libcurl abort the transfer, which is how a cancelled or
// too long download stops.
std::size_t CurlSession::receive(char* bytes, std::size_t /*one*/, std::size_t count, void* flight) {
    const Flight& self = *static_cast<Flight*>(flight);
    curl_off_t announced = -1;
    self.curl.easyGetInfo(self.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    return self.transfer->append({bytes, count}, announced) ? count : 0;
}

void CurlSession::pump() {
    int count = 0;
    curl_.multiPerform(multi_.get(), &count);
    while (const CURLMsg* message = curl_.multiReadInfo(multi_.get(), &count)) {
        for (const Flight& flight : flights_) {
            if (flight.handle.get() == message->easy_handle) conclude(flight, message->data.result);
        }
    }
    // Only after the messages are read: removing a handle invalidates the message that points to
    // it.
    dropEnded();
    if (!isIdle()) curl_.multiPoll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
}

void CurlSession::conclude(const Flight& flight, CURLcode code) const {
    long status = 0;
    curl_.easyGetInfo(flight.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error code from libcurl is judged by its status instead: 404 / 100 is 4 and gives
    // "HTTP 404", while 204 / 100 is 2 and succeeds.
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) {
        flight.transfer->finish(Outcome::NetworkError, curl_.easyError(code));
    } else if (status / 100 != 2) {
        flight.transfer->finish(Outcome::HttpError, "HTTP " + std::to_string(status));
    } else {
        flight.transfer->finish(Outcome::Success);
    }
}

// Also catches transfers that another thread has cancelled, for which libcurl has sent no message.
void CurlSession::dropEnded() {
    flights_.remove_if([this](const Flight& flight) {
        if (!flight.transfer->isDone()) return false;
        curl_.multiRemove(multi_.get(), flight.handle.get());
        return true;
    });
}

}  // namespace brenvale

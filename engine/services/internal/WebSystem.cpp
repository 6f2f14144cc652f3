/*
 * Owns the web thread and the queue that feeds it. `start` queues a transfer from the calling
 * thread, and `run` moves the queue into a CurlSession that lives on the web thread alone. The
 * mutex guards the queue and the stop flag, not the transfers, which lock themselves.
 */
#include "engine/services/internal/WebSystem.h"

#include <csignal>
#include <utility>

#include "engine/services/Publisher.h"
#include "engine/services/Url.h"
#include "engine/services/internal/CurlSession.h"

namespace brenvale {
namespace {

/// Writing to a TLS connection that the peer has closed would otherwise end the process.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask holds for the calling thread only, so this must run on the thread that writes to
    // the sockets.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

WebSystem::~WebSystem() {
    {
        // Set under the lock, or else the thread could test the flag, miss the notification and
        // sleep on while `join` waits.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) thread_.join();
    // The thread has ended, so the queue needs no lock. Cancelling wakes whoever still waits for
    // these.
    for (const auto& transfer : new_) transfer->cancel();
}

std::shared_ptr<Transfer> WebSystem::start(Transfer::Order order) {
    order.caFile = Publisher::settings().caFile;
    auto transfer = std::make_shared<Transfer>(std::move(order));
    if (!Url::isWeb(transfer->order().url)) {
        transfer->finish(WebResult::Outcome::NetworkError, "Not an http or https address");
        return transfer;
    }
    const std::lock_guard lock(mutex_);
    new_.push_back(transfer);
    // Started by the first valid request, under the lock so that two callers cannot both start it.
    if (!thread_.joinable()) thread_ = std::thread(&WebSystem::run, this);
    changed_.notify_one();
    return transfer;
}

void WebSystem::run() {
    blockBrokenPipeSignal();
    const Curl* curl = Curl::load();
    const auto session = curl != nullptr ? std::make_unique<CurlSession>(*curl) : nullptr;
    // Sleeps on the queue only when nothing is in flight. Otherwise it returns at once, perhaps
    // with an empty list, and the wait happens in `pump`.
    while (const std::optional<Transfers> transfers = takeNew(!session || session->isIdle())) {
        for (const auto& transfer : *transfers) {
            if (session) {
                session->add(transfer);
            } else {
                transfer->finish(WebResult::Outcome::NetworkError, "libcurl is not installed");
            }
        }
        if (session) session->pump();
    }
}

std::optional<WebSystem::Transfers> WebSystem::takeNew(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return stopping_ || !new_.empty(); });
    // Stopping goes before queued work, which stays in `new_` for the destructor to cancel.
    if (stopping_) return std::nullopt;
    return std::exchange(new_, {});
}

}  // namespace brenvale

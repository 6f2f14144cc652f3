#pragma once

#include <list>
#include <memory>

#include "engine/services/internal/Curl.h"
#include "engine/services/internal/Transfer.h"

namespace brenvale {

/// The transfers in flight. It belongs to the web thread, and cancels what is left when it goes.
class CurlSession {
public:
    explicit CurlSession(const Curl& curl);
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    void add(std::shared_ptr<Transfer> transfer);
    /// Moves every transfer on, then waits a few milliseconds at most for the network.
    void pump();
    bool isIdle() const { return flights_.empty(); }

private:
    struct Flight {
        const Curl& curl;
        std::shared_ptr<Transfer> transfer;
        std::unique_ptr<CURL, decltype(Curl::easyCleanup)> handle;
    };

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* flight);
    bool configure(Flight& flight) const;
    void conclude(const Flight& flight, CURLcode code) const;
    void dropEnded();

    const Curl& curl_;
    std::unique_ptr<CURLM, decltype(Curl::multiCleanup)> multi_;
    std::list<Flight> flights_;  // libcurl keeps their addresses.
};

}  // namespace brenvale

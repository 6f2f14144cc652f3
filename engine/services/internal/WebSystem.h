#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/System.h"
#include "engine/services/internal/Transfer.h"

namespace brenvale {

/// Runs a world's web requests on one thread, which the first of them starts. Loading libcurl, reading
/// certificates and shaking hands each take longer than a frame.
class WebSystem final : public System {
public:
    ~WebSystem() override;

    /// An address that is not http or https fails at once.
    std::shared_ptr<Transfer> start(Transfer::Order order);

private:
    using Transfers = std::vector<std::shared_ptr<Transfer>>;

    void run();
    /// Nothing once it is time to stop.
    std::optional<Transfers> takeNew(bool wait);

    std::mutex mutex_;
    std::condition_variable changed_;
    Transfers new_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace brenvale

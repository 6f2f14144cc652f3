#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {

/// What the stand-in server answers, and what it remembers.
class Site {
public:
    struct State {
        StandInServer::Fault fault = StandInServer::Fault::None;
        std::string httpUrl;
        std::optional<std::string> downloads;
        std::string downloadsNeeded = "2000000\n";
        int requests = 0;
        int installs = 0;
        std::vector<std::string> suggestions;
    };

    explicit Site(std::function<void(const std::string&)> report) : report_(std::move(report)) {}

    void servePlain(httplib::Server& server);
    void serveSecure(httplib::Server& server);

    State state() const;
    void change(const std::function<void(State&)>& edit);

private:
    void serveCommon(httplib::Server& server);
    /// True when the fault has given the answer.
    bool applyFault(httplib::Response& response);

    std::function<void(const std::string&)> report_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_;
};

}  // namespace brenvale

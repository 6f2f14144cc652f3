#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brenvale {

/// A publisher's server for demonstrations and tests: HTTP and HTTPS on two free ports of 127.0.0.1, from
/// construction to destruction. Any thread may call it.
class StandInServer {
public:
    /// What every request gets in place of its answer.
    enum class Fault {
        None,
        /// Nothing, until the fault is changed.
        Silence,
        ServerError,
        EndlessBody,
        BinaryBody,
        RedirectToFile,
        /// For one request only, so that the redirect leads somewhere.
        RedirectToPlainHttp,
    };

    /// `report` is told of each request, on the server's threads. Throws std::runtime_error if it cannot
    /// start.
    explicit StandInServer(std::function<void(const std::string&)> report = {});
    ~StandInServer();

    /// The folder of the sample pictures and clips, which are also served under /samples.
    static std::string samples();
    /// Sample publisher settings that lead to this server and trust its certificate.
    std::string settingsFile() const;
    std::string httpUrl(const std::string& path = {}) const;
    std::string httpsUrl(const std::string& path = {}) const;

    void setFault(Fault fault);
    /// Replace the bodies of the two value files. The first is otherwise a number that each install raises.
    void setDownloads(std::string text);
    void setDownloadsNeeded(std::string text);

    /// Requests that have arrived, answered or not.
    int requestCount() const;
    int installCount() const;
    std::vector<std::string> suggestions() const;

private:
    void writeSettings() const;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace brenvale

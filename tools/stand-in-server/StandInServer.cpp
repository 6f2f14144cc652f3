#include "tools/stand-in-server/StandInServer.h"

#include <atomic>
#include <thread>

#include "engine/services/Files.h"
#include "engine/services/ScratchFolder.h"
#include "tools/stand-in-server/Certificate.h"
#include "tools/stand-in-server/Site.h"

namespace brenvale {
namespace {

const std::string kLoopback = "127.0.0.1";
/// As long as the app waits, so that on a busy machine the server is not the first to give up.
constexpr int kPatienceSeconds = 20;

void configure(httplib::Server& server) {
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the stop for seconds.
    server.set_keep_alive_timeout(kPatienceSeconds);
    server.set_read_timeout(kPatienceSeconds);
    server.set_write_timeout(kPatienceSeconds);
    server.set_socket_options([](socket_t) {});  // The default lets other programs share the port.
}

/// Runs a server on a free port for as long as it lives.
class Listener {
public:
    explicit Listener(httplib::Server& server) : server_(server) {
        configure(server);
        port_ = server.bind_to_any_port(kLoopback);
        if (port_ < 0) throw std::runtime_error("cannot listen on " + kLoopback);
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            ended_ = true;
        });
        // A server that is not running yet would ignore `stop`.
        while (!server.is_running() && !ended_) std::this_thread::yield();
    }

    ~Listener() {
        server_.stop();
        thread_.join();
    }

    std::string port() const { return std::to_string(port_); }

private:
    httplib::Server& server_;
    int port_ = 0;
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

struct StandInServer::Parts {
    explicit Parts(std::function<void(const std::string&)> report) : site(std::move(report)) {
        site.servePlain(plain);
        site.serveSecure(secure);
        plainListener.emplace(plain);
        secureListener.emplace(secure);
    }

    ScratchFolder folder;
    Site site;
    Certificate certificate{kLoopback};
    httplib::Server plain;
    httplib::SSLServer secure{certificate.x509(), certificate.key()};
    std::optional<Listener> plainListener;
    std::optional<Listener> secureListener;
};

StandInServer::StandInServer(std::function<void(const std::string&)> report)
    : parts_(std::make_unique<Parts>(std::move(report))) {
    parts_->site.change([this](Site::State& state) { state.httpUrl = httpUrl(); });
    writeSettings();
}

StandInServer::~StandInServer() {
    setFault(Fault::ServerError);  // Lets go of the requests that a silence holds.
}

void StandInServer::writeSettings() const {
    std::string settings = Files::read(samples() + "/publisher.json").value_or("");
    replaceAll(settings, "\"@HTTP_PORT@\"", parts_->plainListener->port());
    replaceAll(settings, "\"@HTTPS_PORT@\"", parts_->secureListener->port());
    replaceAll(settings, "@HTTP@", httpUrl());
    replaceAll(settings, "@HTTPS@", httpsUrl());
    replaceAll(settings, "@SAMPLES@", samples());
    const bool written = !settings.empty() && Files::write(settingsFile(), settings) &&
                         Files::write(parts_->folder.path() + "/ca.pem", parts_->certificate.pem());
    if (!written) throw std::runtime_error("cannot make the sample settings from " + samples());
}

std::string StandInServer::samples() {
    return BRENVALE_SAMPLES;
}

std::string StandInServer::settingsFile() const {
    return parts_->folder.path() + "/publisher.json";
}

std::string StandInServer::httpUrl(const std::string& path) const {
    return "http://" + kLoopback + ":" + parts_->plainListener->port() + path;
}

std::string StandInServer::httpsUrl(const std::string& path) const {
    return "https://" + kLoopback + ":" + parts_->secureListener->port() + path;
}

void StandInServer::setFault(Fault fault) {
    parts_->site.change([fault](Site::State& state) { state.fault = fault; });
}

void StandInServer::setDownloads(std::string text) {
    parts_->site.change([&text](Site::State& state) { state.downloads = std::move(text); });
}

void StandInServer::setDownloadsNeeded(std::string text) {
    parts_->site.change([&text](Site::State& state) { state.downloadsNeeded = std::move(text); });
}

int StandInServer::requestCount() const {
    return parts_->site.state().requests;
}

int StandInServer::installCount() const {
    return parts_->site.state().installs;
}

std::vector<std::string> StandInServer::suggestions() const {
    return parts_->site.state().suggestions;
}

}  // namespace brenvale

#include "tools/stand-in-server/Site.h"

namespace brenvale {
namespace {

using Fault = StandInServer::Fault;
using httplib::Request;
using httplib::Response;

constexpr int kEarlierInstalls = 1'284'310;
constexpr const char* kText = "text/plain";

bool writeMore(std::size_t /*offset*/, httplib::DataSink& sink) {
    static const std::string digits(std::size_t{64} << 10, '7');
    return sink.write(digits.data(), digits.size());
}

}  // namespace

void Site::servePlain(httplib::Server& server) {
    serveCommon(server);
    server.Get("/Games/Brenvale/NumeroDownload.txt", [this](const Request&, Response& response) {
        const State now = state();
        response.set_content(now.downloads.value_or(std::to_string(kEarlierInstalls + now.installs)), kText);
    });
    server.Get("/Games/Brenvale/NumeroDownloadNecessari.txt", [this](const Request&, Response& response) {
        response.set_content(state().downloadsNeeded, kText);
    });
    server.Get("/(brenvale/|store/.*|tutorials/.*)", [](const Request& request, Response& response) {
        response.set_content("A publisher's page would be here: " + request.path, kText);
    });
}

void Site::serveSecure(httplib::Server& server) {
    serveCommon(server);
    server.Get("/Games/ConnectionTest.txt",
               [](const Request&, Response& response) { response.set_content("OK", kText); });
    server.Get("/Games/VelmoFramework/DownloadCounter/DownloadCounter.php",
               [this](const Request&, Response&) { change([](State& state) { ++state.installs; }); });
    server.Post("/Games/Brenvale/SuggerimentiBrenvale.php", [this](const Request& request, Response&) {
        change([&](State& state) { state.suggestions.push_back(request.get_param_value("ValoreCaricato")); });
    });
}

void Site::serveCommon(httplib::Server& server) {
    server.set_mount_point("/samples", StandInServer::samples());
    server.set_pre_routing_handler([this](const Request&, Response& response) {
        using Handling = httplib::Server::HandlerResponse;
        return applyFault(response) ? Handling::Handled : Handling::Unhandled;
    });
    if (!report_) return;
    server.set_logger([this](const Request& request, const Response& response) {
        const std::string form = request.body.empty() ? "" : " " + request.body;
        report_(request.method + " " + request.target + form + " -> " + std::to_string(response.status));
    });
}

bool Site::applyFault(Response& response) {
    std::unique_lock lock(mutex_);
    ++state_.requests;
    changed_.wait(lock, [this] { return state_.fault != Fault::Silence; });
    switch (state_.fault) {
        case Fault::None:
        case Fault::Silence: return false;
        case Fault::ServerError: response.status = 500; break;
        case Fault::EndlessBody: response.set_chunked_content_provider(kText, writeMore); break;
        case Fault::BinaryBody: response.set_content(std::string("12\0\xff\xfe\x89", 6), kText); break;
        case Fault::RedirectToFile: response.set_redirect("file:///dev/null"); break;
        case Fault::RedirectToPlainHttp:
            response.set_redirect(state_.httpUrl + "/brenvale/");
            state_.fault = Fault::None;
            break;
    }
    return true;
}

Site::State Site::state() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void Site::change(const std::function<void(State&)>& edit) {
    const std::lock_guard lock(mutex_);
    edit(state_);
    changed_.notify_all();
}

}  // namespace brenvale

/*
 * Builds each address from an origin in the publisher's settings and a fixed path: the two
 * download numbers use `httpServer`, the product page `site` and the others `httpsServer`.
 */
#include "app/services/Indirizzi.h"

#include "engine/services/Publisher.h"

namespace brenvale::Indirizzi {
namespace {

// An empty origin gives an empty address rather than a bare path. The paths bring their own
// leading slash, so an origin that ends in one would double it.
std::string Unisci(const std::string& origine, const char* percorso) {
    return origine.empty() ? "" : origine + percorso;
}

}  // namespace

std::string TestConnessione() {
    return Unisci(Publisher::settings().httpsServer, "/Games/ConnectionTest.txt");
}

std::string ContatoreDownload() {
    return Unisci(Publisher::settings().httpsServer,
                  "/Games/VelmoFramework/DownloadCounter/DownloadCounter.php");
}

std::string NumeroDownload() {
    return Unisci(Publisher::settings().httpServer, "/Games/Brenvale/NumeroDownload.txt");
}

std::string NumeroDownloadNecessari() {
    return Unisci(Publisher::settings().httpServer, "/Games/Brenvale/NumeroDownloadNecessari.txt");
}

std::string Suggerimenti() {
    return Unisci(Publisher::settings().httpsServer, "/Games/Brenvale/SuggerimentiBrenvale.php");
}

std::string PaginaProdotto() {
    return Unisci(Publisher::settings().site, "/brenvale/");
}

}  // namespace brenvale::Indirizzi

#pragma once

#include <string>

/// Addresses on the publisher's server and site. Each is empty when the publisher's settings name none.
namespace brenvale::Indirizzi {

std::string TestConnessione();
std::string ContatoreDownload();
std::string NumeroDownload();
std::string NumeroDownloadNecessari();
std::string Suggerimenti();
std::string PaginaProdotto();

}  // namespace brenvale::Indirizzi

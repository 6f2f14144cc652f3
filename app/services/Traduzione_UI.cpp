/*
 * Picks the translation for the current language, from the asset or the component's own list, and
 * writes it on the node's text.
 */
#include "app/services/Traduzione_UI.h"

#include "engine/services/Application.h"

namespace brenvale {

void Traduzione_UI::onAttach() {
    scritta.emplace(node());
    PopolaLista();
}

void Traduzione_UI::onFirstFrame() {
    if (!debug) lingua = Application::systemLanguage();
    Traduci();
}

void Traduzione_UI::Traduci() {
    scritta.emplace(node());
    // An asset's entries replace the component's own list; without an asset a warning is logged
    // and that list is used as it stands.
    if (usaStringaGlobale) CaricalistaTraduzioniDaAsset();
    if (const Traduzione* scelta = ScegliTraduzione(listaTraduzioni.listaElementi, lingua))
        SetScritta(scelta->testo, scelta->resize);
}

void Traduzione_UI::Mostra(StringaTradotta asset) {
    // Shown only while usaStringaGlobale is on, since Traduci reads the asset only then.
    assetTraduzione = std::move(asset);
    Traduci();
}

void Traduzione_UI::SetScritta(const std::string& testo, int resize) {
    if (!scritta) return;
    scritta->SetText(testo);
    if (resize != 0) scritta->SetSize(resize);
}

void Traduzione_UI::CaricalistaTraduzioniDaAsset() {
    if (assetTraduzione) {
        listaTraduzioni.listaElementi = assetTraduzione->listaTraduzioni;
    } else {
        Log::warning("TRADUZIONE " + node().name() + " non hai impostato l'asset di traduzione!");
    }
}

void Traduzione_UI::PopolaLista() {
    if (listaTraduzioni.listaElementi.empty())
        listaTraduzioni.listaElementi = StringaTradotta().listaTraduzioni;
}

void Traduzione_UI::CambiaValoreDebug() {
    // Changes the language alone; the text follows at the next Traduci.
    lingua = debug ? Language::English : Application::systemLanguage();
}

}  // namespace brenvale

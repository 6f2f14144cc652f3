#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VelmoFramework/Scripts/interface/Scritta.h"
#include "app/services/StringaTradotta.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Writes the text for the device's language on its node's text component, which must be added first.
class Traduzione_UI : public Component {
public:
    struct ListaTraduzioni {
        std::vector<Traduzione> listaElementi;
    };

    /// Keep `lingua` as it is set, whatever the system's language.
    bool debug = false;
    Language lingua = Language::English;
    /// Take the entries from `assetTraduzione`, not from this component's own list.
    bool usaStringaGlobale = true;
    std::optional<StringaTradotta> assetTraduzione;
    ListaTraduzioni listaTraduzioni;
    std::optional<Scritta> scritta;

    /// With no entry in `lingua` the first is used, and with no entry at all the text stays as it is.
    void Traduci();
    /// Takes another asset and translates at once.
    void Mostra(StringaTradotta asset);
    /// A `resize` of 0 keeps the font size.
    void SetScritta(const std::string& testo, int resize);
    void CaricalistaTraduzioniDaAsset();
    /// Gives an empty list a blank English and a blank Italian entry.
    void PopolaLista();
    void CambiaValoreDebug();

    void onAttach() override;
    void onFirstFrame() override;
};

}  // namespace brenvale

/*
 * Runs the suggestion form: the send button follows the length of the text, and sending closes the
 * panel and brings in the thanks.
 */
#include "app/shell/MenuSuggestion.h"

#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/ui/TextField.h"

namespace brenvale {
namespace {

constexpr int kShortestSuggestion = 3;

/// The length of a UTF-8 text in 16-bit units: a four-byte character counts as two.
int utf16Length(std::string_view text) {
    int units = 0;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // Continuation bytes add nothing, as the lead byte counts for its whole character: "èé" is
        // four bytes but two units, one short of the minimum.
        const bool continues = (byte & 0xC0U) == 0x80U;
        if (!continues) units += byte >= 0xF0U ? 2 : 1;
    }
    return units;
}

}  // namespace

void MenuSuggestion::onEnable() {
    bottoneInvia->Disattiva();
    inputField->setText("");
}

void MenuSuggestion::ValidaInputField() const {
    if (utf16Length(inputField->text()) >= kShortestSuggestion) {
        bottoneInvia->Attiva();
    } else {
        bottoneInvia->Disattiva();
    }
}

void MenuSuggestion::Invia() {
    // Held in a member, the manager outlives this call; a later suggestion replaces it.
    networkManager_.emplace(this).CaricaValore(Indirizzi::Suggerimenti(), inputField->text());
    bottoneInvia->DisattivaInterazione();
    Chiudi();
    TransizioneExtensionMethod::Appari(ringraziamento);
}

}  // namespace brenvale

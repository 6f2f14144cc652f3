/*
 * Finds the text components on a node and passes reads and writes on to those that are there.
 */
#include "VelmoFramework/Scripts/interface/Scritta.h"

namespace brenvale {

void Scritta::AggiornaComponenti() {
    // Cleared first, so that a handle whose node was taken away lets go of its old texts.
    componenti = {};
    if (!oggetto) return;
    componenti = {oggetto->get<WorldText>(), oggetto->get<UiText>()};
    if (IsInizializzata()) return;
    // Without a text the node is dropped too, and `HasOggetto` turns false.
    oggetto = {};
    Log::warning("SCRITTA: Non trovo una scritta sull'oggetto!");
}

std::string Scritta::GetText() const {
    if (componenti.text) return componenti.text->text();
    return componenti.textMesh ? componenti.textMesh->text() : std::string();
}

void Scritta::SetText(const std::string& testo) const {
    if (componenti.text) componenti.text->setText(testo);
    if (componenti.textMesh) componenti.textMesh->setText(testo);
}

void Scritta::SetSize(int fontSize) const {
    if (componenti.text) componenti.text->setFontSize(static_cast<float>(fontSize));
    if (componenti.textMesh) componenti.textMesh->setFontSize(static_cast<float>(fontSize));
}

}  // namespace brenvale

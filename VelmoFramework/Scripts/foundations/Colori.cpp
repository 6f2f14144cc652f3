/*
 * Reads and writes colour and alpha on materials, renderers, sprites, texts and interface
 * elements. Material access goes through one list of candidate names, which is either the given
 * name or the common ones; a read stops at the first name the material has, while a write visits
 * them all. The renderer versions repeat the material versions over a list of materials. Writes
 * let the caller choose between instances and shared materials, and reads use the shared ones.
 */
#include "VelmoFramework/Scripts/foundations/Colori.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace brenvale::VelmoFramework {
namespace {

/// The result may point at `nome`.
std::span<const std::string_view> NomiCandidati(const std::string_view& nome) {
    if (nome.empty()) return nomiComuniColoriMaterials;
    // The span borrows the caller's own string_view, which is why the parameter is a reference: a
    // by-value copy would be gone on return.
    return {&nome, 1};
}

// The order of the common names decides: a material with both `_Color` and `_TintColor` answers
// with `_Color`.
std::optional<Color> TrovaColore(const Material& materiale, std::string_view nome) {
    for (const std::string_view candidato : NomiCandidati(nome)) {
        if (materiale.hasColor(candidato)) return materiale.color(candidato);
    }
    return std::nullopt;
}

std::span<const std::shared_ptr<Material>> Materiali(Renderer& renderer, bool istanzia) {
    return istanzia ? renderer.materials() : renderer.sharedMaterials();
}

// Clamping first keeps the cast within 0 to 255. Truncation then turns 0.5 (127.5) into 127 and
// 0.999 (254.745) into 254, while 1.2 is clamped and gives 255.
std::uint8_t ByteTroncato(float canale) {
    return static_cast<std::uint8_t>(truncateToInt(clamp01(canale) * 255));
}

}  // namespace

Color GetColore(const Material& materiale, std::string_view nomeProprietaColore) {
    return TrovaColore(materiale, nomeProprietaColore).value_or(Color::white());
}

std::vector<Color> GetColori(Ref<Renderer> renderer, std::string_view nomeProprietaColore) {
    std::vector<Color> colori;
    // Results follow the order of the materials, and one without the property still adds white, so
    // index i belongs to material i.
    for (const auto& materiale : renderer->sharedMaterials()) {
        colori.push_back(GetColore(*materiale, nomeProprietaColore));
    }
    return colori;
}

// A material with none of the candidate names stays as it is, with no warning.
void SetColore(Material& materiale, Color colore, std::string_view nomeProprietaColore) {
    for (const std::string_view nome : NomiCandidati(nomeProprietaColore)) {
        if (materiale.hasColor(nome)) materiale.setColor(nome, colore);
    }
}

void SetColore(Ref<Renderer> renderer, Color colore, bool istanziaNuovoMaterial,
               std::string_view nomeProprietaColore) {
    for (const auto& materiale : Materiali(*renderer, istanziaNuovoMaterial)) {
        SetColore(*materiale, colore, nomeProprietaColore);
    }
}

void SetColore(Ref<SpriteRenderer> spriteRenderer, Color colore) {
    spriteRenderer->setColor(colore);
}

float GetAlpha(const Material& materiale, std::string_view nomeProprietaColore) {
    // Uses the optional directly, not GetColore, whose white fallback would hide the difference
    // between a missing property and a white one.
    if (const std::optional<Color> colore = TrovaColore(materiale, nomeProprietaColore)) return colore->a;
    std::string avviso = "GetAlpha: Non trovo proprietà sul material";
    if (!nomeProprietaColore.empty()) avviso.append(": ").append(nomeProprietaColore);
    Log::warning(avviso);
    return 1;
}

std::vector<float> GetAlpha(Ref<Renderer> renderer, std::string_view nomeProprietaColore) {
    std::vector<float> alfa;
    // A missing property arrives from GetColori as white, which is how it becomes an alpha of 1
    // without reaching the warning above.
    for (const Color colore : GetColori(renderer, nomeProprietaColore)) alfa.push_back(colore.a);
    return alfa;
}

Color SetAlpha(Color colore, float alfa) {
    return colore.withAlpha(alfa);
}

void SetAlpha(Ref<AlphaGroup> canvasGroup, float alfa) {
    canvasGroup->setAlpha(alfa);
}

void SetAlpha(Ref<Graphic> graphic, float alfa) {
    graphic->setColor(graphic->color().withAlpha(alfa));
}

void SetAlpha(Ref<SpriteRenderer> spriteRenderer, float alfa) {
    spriteRenderer->setColor(spriteRenderer->color().withAlpha(alfa));
}

void SetAlpha(Ref<WorldText> textMesh, float alfa) {
    textMesh->setColor(textMesh->color().withAlpha(alfa));
}

void SetAlpha(Material& materiale, float alfa, std::string_view nomeProprietaColore) {
    for (const std::string_view nome : NomiCandidati(nomeProprietaColore)) {
        // The colour is read back for each name, so every property keeps its own red, green and
        // blue and just the alpha becomes common.
        if (materiale.hasColor(nome)) materiale.setColor(nome, materiale.color(nome).withAlpha(alfa));
    }
}

void SetAlpha(Ref<Renderer> renderer, float alfa, bool istanziaNuovoMaterial,
              std::string_view nomeProprietaColore) {
    for (const auto& materiale : Materiali(*renderer, istanziaNuovoMaterial)) {
        SetAlpha(*materiale, alfa, nomeProprietaColore);
    }
}

// By default alpha is left out, so an opaque red and a fully transparent red are equal.
bool IsUguale(Color colore, Color coloreDaComparare, float tolleranza, bool ancheAlfa) {
    const auto uguale = [&](float Color::* canale) {
        return IsUgualeApprossivamente(colore.*canale, coloreDaComparare.*canale, tolleranza);
    };
    return uguale(&Color::r) && uguale(&Color::g) && uguale(&Color::b) && (!ancheAlfa || uguale(&Color::a));
}

Color CambiaLuminosita(Color colore, float luminosita) {
    // The alpha of the input is put back after the multiplication, so brightness does not alter
    // transparency.
    return (colore * luminosita).withAlpha(colore.a);
}

Color ToColor(Color32 colore) {
    return colore.toColor();
}

Color32 ToColor32(Color colore) {
    return {ByteTroncato(colore.r), ByteTroncato(colore.g), ByteTroncato(colore.b), ByteTroncato(colore.a)};
}

}  // namespace brenvale::VelmoFramework

/*
 * Flattens graphics and materials into one list of channels, each holding the colour it had when
 * it was added, and then writes blends towards a common target. Elements are therefore added
 * before the first write, or a half-blended colour would become a start. Writes keep no progress
 * of their own: each is worked out from the stored start, so repeating one changes nothing.
 */
#include "VelmoFramework/Scripts/tween/CanaliColore.h"

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace brenvale {
namespace {

template <class Kind>
void AggiungiOgni(const Node& radice, CanaliColore& canali) {
    for (const Ref<Kind>& componente : radice.getAllBelow<Kind>(Search::IncludeInactive)) {
        canali.Aggiungi(ElementoGrafico(componente));
    }
}

/// A material tints on top of a sprite's or a text's own colour, so changing both would count twice.
bool HaColoreProprio(Ref<Renderer> renderer) {
    // The sprite is looked up on the node, so another renderer beside a sprite is skipped too; a
    // text excludes only itself.
    return renderer->node().get<SpriteRenderer>() || renderer.as<WorldText>();
}

}  // namespace

void CanaliColore::Aggiungi(const ElementoGrafico& elemento) {
    if (!elemento.IsRenderer()) {
        canali_.push_back({.inizio = elemento.GetColore(), .grafica = elemento});
        return;
    }
    Renderer& renderer = *elemento.componenti.renderer;
    // A renderer with three materials makes three channels, each with its own start, and one
    // without materials adds none.
    for (const auto& materiale : usaSharedMaterial_ ? renderer.sharedMaterials() : renderer.materials()) {
        canali_.push_back({.inizio = VelmoFramework::GetColore(*materiale), .materiale = materiale});
    }
}

void CanaliColore::AggiungiTuttiSotto(const Node& radice) {
    AggiungiOgni<AlphaGroup>(radice, *this);
    AggiungiOgni<Graphic>(radice, *this);
    AggiungiOgni<SpriteRenderer>(radice, *this);
    AggiungiOgni<WorldText>(radice, *this);
    // Sprites and texts were added just above, so this pass takes only the renderers that are
    // left.
    for (const Ref<Renderer>& renderer : radice.getAllBelow<Renderer>(Search::IncludeInactive)) {
        if (!HaColoreProprio(renderer)) Aggiungi(ElementoGrafico(renderer));
    }
}

void CanaliColore::PartiDa(Color colore) {
    for (Canale& canale : canali_) canale.inizio = colore;
    // At progress 0 the blend is the start itself, so this shows the new starts whatever target is
    // passed.
    ScriviColore(colore, 0);
}

void CanaliColore::PartiDa(float alfa, std::string_view nomeProprietaColore) {
    for (Canale& canale : canali_) canale.inizio.a = alfa;
    ScriviAlfa(alfa, 0, nomeProprietaColore);
}

void CanaliColore::ScriviColore(Color arrivo, float progresso) const {
    for (const Canale& canale : canali_) {
        const Color colore = lerp(canale.inizio, arrivo, progresso);
        if (canale.materiale) {
            VelmoFramework::SetColore(*canale.materiale, colore);
        } else {
            canale.grafica.SetColore(colore);
        }
    }
}

void CanaliColore::ScriviAlfa(float arrivo, float progresso, std::string_view nomeProprietaColore) const {
    for (const Canale& canale : canali_) {
        // From 0.2 towards 1, progress 0.5 gives 0.6. The property name matters only to materials.
        const float alfa = lerp(canale.inizio.a, arrivo, progresso);
        if (canale.materiale) {
            VelmoFramework::SetAlpha(*canale.materiale, alfa, nomeProprietaColore);
        } else {
            canale.grafica.SetAlpha(alfa);
        }
    }
}

}  // namespace brenvale

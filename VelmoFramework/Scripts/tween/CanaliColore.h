#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "VelmoFramework/Scripts/foundations/ElementoGrafico.h"

namespace brenvale {

class Material;

/// The materials and graphics that one tween carries to a common colour or alpha, each from its own start.
/// They are gathered once, so that a step allocates nothing.
class CanaliColore {
public:
    explicit CanaliColore(bool usaSharedMaterial) : usaSharedMaterial_(usaSharedMaterial) {}

    /// Starts from its present colour; a renderer adds each of its materials.
    void Aggiungi(const ElementoGrafico& elemento);
    /// Every graphic on the node and below it, on inactive nodes too.
    void AggiungiTuttiSotto(const Node& radice);

    /// Both replace every start, and show it at once.
    void PartiDa(Color colore);
    void PartiDa(float alfa, std::string_view nomeProprietaColore);

    void ScriviColore(Color arrivo, float progresso) const;
    void ScriviAlfa(float arrivo, float progresso, std::string_view nomeProprietaColore) const;

private:
    /// A material, or else a graphic that keeps its own colour.
    struct Canale {
        Color inizio;
        std::shared_ptr<Material> materiale;
        ElementoGrafico grafica;
    };

    bool usaSharedMaterial_;
    std::vector<Canale> canali_;
};

}  // namespace brenvale

#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace brenvale {

class AlphaGroup;
class Graphic;
class Node;
class Renderer;
class SpriteRenderer;
class WorldText;

/// One colour and alpha interface over whichever drawable component a node has. With no component, or once
/// it is destroyed, reads give white and writes do nothing.
class ElementoGrafico {
public:
    /// In order of precedence. At most one is set.
    struct Componenti {
        Ref<AlphaGroup> canvasGroup;
        Ref<Graphic> graphic;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<WorldText> textMesh;
        Ref<Renderer> renderer;

        bool AlmenoUnComponenteOttenuto() const;
        /// Keeps only the first that is set.
        void EliminaDoppioni();
    };

    /// Cleared when no graphic was found on it.
    Ref<Node> oggetto;
    Componenti componenti;
    /// No warning for a node without graphics.
    bool sopprimiLog = false;

    ElementoGrafico() = default;
    /// Wraps the node's first graphic in order of precedence.
    explicit ElementoGrafico(Ref<Node> oggettoGrafico, bool senzaLog = false);
    explicit ElementoGrafico(Ref<AlphaGroup> canvasGroup);
    explicit ElementoGrafico(Ref<Graphic> graphic);
    explicit ElementoGrafico(Ref<SpriteRenderer> spriteRenderer);
    explicit ElementoGrafico(Ref<WorldText> textMesh);
    explicit ElementoGrafico(Ref<Renderer> renderer);

    bool HasOggetto() const { return static_cast<bool>(oggetto); }
    /// The colours live in materials.
    bool IsRenderer() const { return static_cast<bool>(componenti.renderer); }
    bool IsInizializzata() const { return componenti.AlmenoUnComponenteOttenuto(); }
    /// 1 for anything but a renderer.
    int numeroMaterialiApplicati() const { return numeroMaterialiApplicati_; }

    Color colore() const { return GetColore(); }
    float alfa() const { return GetAlpha(); }

    // The names and `istanziaNuovoMaterial` matter only to a renderer; see Colori.h.

    /// An alpha group reads as white with its alpha, and takes only the alpha of a colour.
    Color GetColore(std::string_view nomeProprietaColore = {}) const;
    void SetColore(Color colore, bool istanziaNuovoMaterial = true,
                   std::string_view nomeProprietaColore = {}) const;
    float GetAlpha(std::string_view nomeProprietaColore = {}) const;
    void SetAlpha(float alfa, bool istanziaNuovoMaterial = true,
                  std::string_view nomeProprietaColore = {}) const;
    /// One for each material of a renderer, else a single one: transparent black with no component.
    std::vector<Color> GetColori(std::string_view nomeProprietaColore = {}) const;
    std::vector<float> GetAlphas(std::string_view nomeProprietaColore = {}) const;

    /// Looks the component up again on `oggetto`.
    void AggiornaComponenti();
    void CalcolaMaterialiApplicati();

private:
    int numeroMaterialiApplicati_ = 1;
};

}  // namespace brenvale

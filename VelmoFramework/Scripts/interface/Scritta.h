#pragma once

#include <string>

#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

namespace brenvale {

/// One handle for a text of the interface or of the world. An empty one reads "" and ignores writes.
class Scritta {
public:
    /// Both may be set. Either kind takes markup, so rich text needs no slot of its own.
    struct Componenti {
        Ref<WorldText> textMesh;
        Ref<UiText> text;

        bool AlmenoUnComponenteOttenuto() const { return text || textMesh; }
    };

    Ref<Node> oggetto;
    Componenti componenti;

    Scritta() = default;
    /// Wraps every text on the node itself, and warns when it has none.
    explicit Scritta(Ref<Node> nodo) : oggetto(nodo) { AggiornaComponenti(); }
    Scritta(Ref<WorldText> textMesh) : oggetto(textMesh->node()), componenti{textMesh, {}} {}
    Scritta(Ref<UiText> testo) : oggetto(testo->node()), componenti{{}, testo} {}

    void AggiornaComponenti();

    std::string text() const { return GetText(); }
    /// The interface's text comes first.
    std::string GetText() const;
    void SetText(const std::string& testo) const;
    void SetSize(int fontSize) const;

    bool IsInizializzata() const { return componenti.AlmenoUnComponenteOttenuto(); }
    bool HasOggetto() const { return static_cast<bool>(oggetto); }
};

}  // namespace brenvale

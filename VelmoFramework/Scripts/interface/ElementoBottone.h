#pragma once

#include <string>

#include "VelmoFramework/Scripts/tween/ParametriAnimazione.h"
#include "engine/ui/Graphic.h"

namespace brenvale {

/// A node that a Bottone animates, in real time, on up to four channels. Known as `Bottone::Elemento`.
class ElementoBottone {
public:
    enum class TipoAnimazione { Premi, Rilascia, Cancella, Attiva, Disattiva };

    /// A channel's timing for each kind of animation.
    struct Animazione {
        ParametriAnimazione onPress{0, 0.2F, CurvaAnimazione::BackOut()};
        ParametriAnimazione onRelease{0, 0.2F, CurvaAnimazione::BackOut()};
        ParametriAnimazione onCancel{0, 0.5F, CurvaAnimazione::Logaritmica()};
        ParametriAnimazione onActivate{0, 0.2F, CurvaAnimazione::BackOut()};
        ParametriAnimazione onDeactivate{0, 0.2F, CurvaAnimazione::Logaritmica()};

        const ParametriAnimazione& PrendiParametriInBaseAlTipoAnimazione(TipoAnimazione tipoAnimazione) const;
    };

    struct Scala : Animazione {
        /// Animates the size of the graphic's rectangle instead, so that sliced corners keep their shape.
        bool usaRectTransform = false;
        Vec3 valorePremuto{1.2F, 1.2F, 1.2F};
        Vec3 valoreDisattivato{0.8F, 0.8F, 0.8F};
        Vec3 valoreIniziale;
    };

    /// Unlike those of the other channels, its pressed and inactive values are offsets from rest.
    struct Movimento : Animazione {
        Vec3 valorePremuto;
        Vec3 valoreDisattivato;
        Vec3 valoreIniziale;
    };

    /// Local Euler angles.
    struct Rotazione : Animazione {
        Vec3 valorePremuto;
        Vec3 valoreDisattivato;
        Vec3 valoreIniziale;
    };

    struct Colore : Animazione {
        Color valorePremuto = Color::white();
        Color valoreDisattivato{0.5F, 0.5F, 0.5F, 1};
        /// Not read from the graphic by itself: set it, or call Bottone::SalvaValoriIniziali.
        Color valoreIniziale = Color::white();
    };

    std::string nome;
    Ref<Node> oggetto;
    /// Without one, the colour channel and the rectangle form of the scale channel are skipped.
    Ref<Graphic> graphic;
    bool SCALA = false;
    Scala scala;
    bool MOVIMENTO = false;
    Movimento movimento;
    bool ROTAZIONE = false;
    Rotazione rotazione;
    bool COLORE = false;
    Colore colore;

    ElementoBottone() = default;
    explicit ElementoBottone(Ref<Node> nodo) : oggetto(nodo) { AggiornaGraphicElemento(); }

    void AggiornaGraphicElemento();
    /// Takes the present pose as the rest pose; with `isAttivo`, the colour too.
    void PrendiValoriIniziali(bool isAttivo = false);
    /// Replaces every tween on the node.
    void Anima(TipoAnimazione tipoAnimazione, bool istantaneo) const;

    bool ComponenteGraficoMancante() const { return !graphic; }
    bool ComponenteOggettoMancante() const { return !oggetto; }

private:
    void AnimaScala(TipoAnimazione tipo, bool istantaneo) const;
    void AnimaRettangolo(TipoAnimazione tipo, bool istantaneo) const;
    void AnimaMovimento(TipoAnimazione tipo, bool istantaneo) const;
    void AnimaRotazione(TipoAnimazione tipo, bool istantaneo) const;
    void AnimaColore(TipoAnimazione tipo, bool istantaneo) const;
};

}  // namespace brenvale

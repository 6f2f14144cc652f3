/*
 * Takes a button's node to its pressed, inactive or rest values, on whichever channels are
 * switched on. Anima stops the tweens in progress, then each channel picks its timing and its
 * goal, and either sets the value at once or starts a tween. PrendiValoriIniziali must run while
 * the node is at rest, since what it reads is the goal for release, cancel and activation.
 */
#include "VelmoFramework/Scripts/interface/ElementoBottone.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale {
namespace {

using Tipo = ElementoBottone::TipoAnimazione;

// Release, cancel and activation all end at rest: by default a scale goes to 1.2 on a press and
// back to its initial value after any of them.
template <class Canale>
auto Arrivo(const Canale& canale, Tipo tipo) {
    if (tipo == Tipo::Premi) return canale.valorePremuto;
    return tipo == Tipo::Disattiva ? canale.valoreDisattivato : canale.valoreIniziale;
}

// Returns the tween so that callers can add local coordinates or an update step.
Tween& InTempoReale(const TweenRef& tween, const ParametriAnimazione& tempi) {
    return tween->SetDelay(tempi.delay).SetCurvaAnimazione(tempi.curva).SetIgnoreTimeScale();
}

}  // namespace

const ParametriAnimazione& ElementoBottone::Animazione::PrendiParametriInBaseAlTipoAnimazione(
    TipoAnimazione tipoAnimazione) const {
    switch (tipoAnimazione) {
        case Tipo::Rilascia: return onRelease;
        case Tipo::Cancella: return onCancel;
        case Tipo::Attiva: return onActivate;
        case Tipo::Disattiva: return onDeactivate;
        default: return onPress;
    }
}

void ElementoBottone::AggiornaGraphicElemento() {
    if (!oggetto) return;
    nome = oggetto->name();
    graphic = oggetto->get<Graphic>();
    PrendiValoriIniziali();
}

void ElementoBottone::PrendiValoriIniziali(bool isAttivo) {
    if (!oggetto) return;
    // In the rectangle form the initial value holds extra size, not scale, so this must run again
    // after `usaRectTransform` changes.
    const bool daRettangolo = scala.usaRectTransform && graphic;
    scala.valoreIniziale = daRettangolo ? Vec3(graphic->rect().extraSize()) : oggetto->localScale();
    movimento.valoreIniziale = oggetto->localPosition();
    rotazione.valoreIniziale = oggetto->localEuler();
    if (isAttivo && graphic) colore.valoreIniziale = graphic->color();
}

void ElementoBottone::Anima(TipoAnimazione tipoAnimazione, bool istantaneo) const {
    if (!oggetto) return;
    // An earlier animation cut short would otherwise go on writing to the same values.
    VelmoTween::Cancella(oggetto);
    if (SCALA && !scala.usaRectTransform) AnimaScala(tipoAnimazione, istantaneo);
    if (SCALA && scala.usaRectTransform && graphic) AnimaRettangolo(tipoAnimazione, istantaneo);
    if (MOVIMENTO) AnimaMovimento(tipoAnimazione, istantaneo);
    if (ROTAZIONE) AnimaRotazione(tipoAnimazione, istantaneo);
    if (COLORE && graphic) AnimaColore(tipoAnimazione, istantaneo);
}

void ElementoBottone::AnimaScala(TipoAnimazione tipo, bool istantaneo) const {
    const ParametriAnimazione& tempi = scala.PrendiParametriInBaseAlTipoAnimazione(tipo);
    if (istantaneo) {
        oggetto->setLocalScale(Arrivo(scala, tipo));
    } else {
        InTempoReale(VelmoTween::Scala(oggetto, Arrivo(scala, tipo), tempi.durata), tempi);
    }
}

void ElementoBottone::AnimaRettangolo(TipoAnimazione tipo, bool istantaneo) const {
    const ParametriAnimazione& tempi = scala.PrendiParametriInBaseAlTipoAnimazione(tipo);
    const Ref<UiRect> rect = graphic->rect();
    const Vec2 arrivo = Arrivo(scala, tipo).xy();
    if (istantaneo) {
        rect->setExtraSize(arrivo);
    } else {
        // Starts from the present size, so an interrupted animation goes on without a jump.
        InTempoReale(VelmoTween::Valore(oggetto, rect->extraSize(), arrivo, tempi.durata), tempi)
            .SetOnUpdate(rect, [rect](Vec2 size) { rect->setExtraSize(size); });
    }
}

void ElementoBottone::AnimaMovimento(TipoAnimazione tipo, bool istantaneo) const {
    const ParametriAnimazione& tempi = movimento.PrendiParametriInBaseAlTipoAnimazione(tipo);
    const bool isScostamento = tipo == Tipo::Premi || tipo == Tipo::Disattiva;
    // The offset is added to rest, not to the present position, so repeated presses do not drift.
    // At rest y = 10 with a pressed offset of -2, a press goes to 8 and a release back to 10.
    const Vec3 arrivo = movimento.valoreIniziale + (isScostamento ? Arrivo(movimento, tipo) : Vec3::zero());
    if (istantaneo) {
        oggetto->setLocalPosition(arrivo);
    } else {
        InTempoReale(VelmoTween::Muovi(oggetto, arrivo, tempi.durata), tempi).SetLocalCoordinate();
    }
}

// The goal is an angle, not a turn: a node resting at 30 degrees with a pressed value of 0 goes to
// 0 on a press.
void ElementoBottone::AnimaRotazione(TipoAnimazione tipo, bool istantaneo) const {
    const ParametriAnimazione& tempi = rotazione.PrendiParametriInBaseAlTipoAnimazione(tipo);
    if (istantaneo) {
        oggetto->setLocalEuler(Arrivo(rotazione, tipo));
    } else {
        InTempoReale(VelmoTween::Ruota(oggetto, Arrivo(rotazione, tipo), tempi.durata), tempi)
            .SetLocalCoordinate();
    }
}

void ElementoBottone::AnimaColore(TipoAnimazione tipo, bool istantaneo) const {
    const ParametriAnimazione& tempi = colore.PrendiParametriInBaseAlTipoAnimazione(tipo);
    if (istantaneo) {
        graphic->setColor(Arrivo(colore, tipo));
    } else {
        InTempoReale(VelmoTween::Colore(graphic, Arrivo(colore, tipo), tempi.durata), tempi);
    }
}

}  // namespace brenvale

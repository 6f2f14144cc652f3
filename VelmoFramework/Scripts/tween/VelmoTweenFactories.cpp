/*
 * Builds tween records and leaves their stepping to the engine. A factory here gets a record from
 * Nuovo, directly or through a private helper, writes the target into the field that fits the
 * tween's type, and returns the record so that the caller can chain setters on it. Tweens that act
 * on a component or material also store what they act on. Shake and CameraHitPOV return nothing:
 * they queue a series of delayed tweens that together make up one effect. Empty curves, unset
 * optionals and zero fields of view stand for defaults that are filled in here.
 */
#include <string>
#include <utility>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Graphic.h"

namespace brenvale {
namespace {

// Seconds per vibration when the caller gives Shake just a total time.
constexpr float kTempoPerVibrazione = 0.05F;
// Degrees added to the starting field of view when no final one is given.
constexpr float kGradiColpoFov = 5;

// An empty curve means that the caller chose none, so the default type is looked up instead.
Curve CurvaOppure(Curve curva, TipoCurvaAnimazione predefinita) {
    return curva.empty() ? CurvaAnimazione::TipoCurva(predefinita) : std::move(curva);
}

// Converts before dividing, since integer division would give 0 for every step of a loop. With i
// below the total the result runs from 0 to just under 1: for 4 steps 0, 0.25, 0.5 and 0.75.
float Frazione(int parte, int totale) {
    return static_cast<float>(parte) / static_cast<float>(totale);
}

}  // namespace

TweenRef VelmoTween::DelayedCall(Ref<Node> oggetto, Action metodoDaInvocare, float delay) {
    TweenRef tween = Nuovo(oggetto, TipoTween::DelayedCall, delay);
    tween->delayedCall_ = std::move(metodoDaInvocare);
    tween->delay = delay;
    // Progress starts at its end because there is nothing to animate: once the delay is over, the
    // call is due at once.
    tween->percentualeProgresso_ = 1;
    return tween;
}

TweenRef VelmoTween::Valore(Ref<Node> oggetto, float valoreIniziale, float valoreDaRaggiungere, float tempo) {
    return NuovoVerso(oggetto, TipoTween::ValoreFloat, valoreDaRaggiungere, tempo)->SetFrom(valoreIniziale);
}

TweenRef VelmoTween::Valore(Ref<Node> oggetto, Vec2 valoreIniziale, Vec2 valoreDaRaggiungere, float tempo) {
    TweenRef tween = Nuovo(oggetto, TipoTween::ValoreVector2, tempo);
    // The Vec2 start is written straight into its field, while the float and Vec3 overloads go
    // through SetFrom.
    tween->valoreVector2Iniziale_ = valoreIniziale;
    tween->valoreVector2DaRaggiungere_ = valoreDaRaggiungere;
    return tween;
}

TweenRef VelmoTween::Valore(Ref<Node> oggetto, Vec3 valoreIniziale, Vec3 valoreDaRaggiungere, float tempo) {
    return NuovoVerso(oggetto, TipoTween::ValoreVector3, valoreDaRaggiungere, tempo)->SetFrom(valoreIniziale);
}

TweenRef VelmoTween::Colore(Ref<Node> oggetto, Color coloreIniziale, Color coloreDaRaggiungere, float tempo) {
    TweenRef tween = NuovoColore(oggetto, coloreDaRaggiungere, tempo);
    // With an explicit start no graphic is looked up on the node, unlike the overload below. The
    // running colour can be picked up with SetOnUpdate.
    tween->valoreColoreIniziale_ = coloreIniziale;
    return tween;
}

TweenRef VelmoTween::Colore(Ref<Node> oggetto, Color coloreDaRaggiungere, float tempo) {
    TweenRef tween = NuovoColore(oggetto, coloreDaRaggiungere, tempo);
    ScegliGrafica(*tween);
    return tween;
}

TweenRef VelmoTween::Colore(Ref<Graphic> graphic, Color coloreDaRaggiungere, float tempo) {
    return ColoreDi(ElementoGrafico(graphic), coloreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Colore(Ref<SpriteRenderer> spriteRenderer, Color coloreDaRaggiungere, float tempo) {
    return ColoreDi(ElementoGrafico(spriteRenderer), coloreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Colore(Ref<WorldText> textMesh, Color coloreDaRaggiungere, float tempo) {
    return ColoreDi(ElementoGrafico(textMesh), coloreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Colore(Ref<Renderer> renderer, Color coloreDaRaggiungere, float tempo) {
    return ColoreDi(ElementoGrafico(renderer), coloreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Colore(Ref<Node> oggetto, std::shared_ptr<Material> material, Color coloreDaRaggiungere,
                            float tempo) {
    TweenRef tween = NuovoColore(oggetto, coloreDaRaggiungere, tempo);
    // The tween works on this very material, so whatever else shares the pointer changes colour
    // with it.
    tween->myMaterial_ = std::move(material);
    return tween;
}

TweenRef VelmoTween::Alpha(Ref<Node> oggetto, float valoreDaRaggiungere, float tempo) {
    TweenRef tween = NuovoVerso(oggetto, TipoTween::Alfa, valoreDaRaggiungere, tempo);
    ScegliGrafica(*tween);
    return tween;
}

TweenRef VelmoTween::Alpha(Ref<AlphaGroup> canvasGroup, float valoreDaRaggiungere, float tempo) {
    return AlphaDi(ElementoGrafico(canvasGroup), valoreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Alpha(Ref<Graphic> graphic, float valoreDaRaggiungere, float tempo) {
    return AlphaDi(ElementoGrafico(graphic), valoreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Alpha(Ref<SpriteRenderer> spriteRenderer, float valoreDaRaggiungere, float tempo) {
    return AlphaDi(ElementoGrafico(spriteRenderer), valoreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Alpha(Ref<WorldText> textMesh, float valoreDaRaggiungere, float tempo) {
    return AlphaDi(ElementoGrafico(textMesh), valoreDaRaggiungere, tempo);
}

TweenRef VelmoTween::Alpha(Ref<Renderer> renderer, float valoreDaRaggiungere, float tempo,
                           std::string_view nomeProprietaColore) {
    TweenRef tween = AlphaDi(ElementoGrafico(renderer), valoreDaRaggiungere, tempo);
    tween->nomeProprietaColore_ = nomeProprietaColore;
    return tween;
}

TweenRef VelmoTween::Alpha(Ref<Node> oggetto, std::shared_ptr<Material> material, float valoreDaRaggiungere,
                           float tempo) {
    TweenRef tween = NuovoVerso(oggetto, TipoTween::Alfa, valoreDaRaggiungere, tempo);
    tween->myMaterial_ = std::move(material);
    return tween;
}

TweenRef VelmoTween::Audio(Ref<AudioPlayer> audioSource, float valoreDaRaggiungere, float tempo) {
    // The node comes from the player, which ties the tween to that node for cancelling. The player
    // is dereferenced here, so it must exist at the call.
    TweenRef tween = NuovoVerso(audioSource->node(), TipoTween::Audio, valoreDaRaggiungere, tempo);
    tween->audioSource_ = audioSource;
    return tween;
}

TweenRef VelmoTween::Scala(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo) {
    return Scala(oggetto, Vec3::one() * scalaDaRaggiungere, tempo);
}

TweenRef VelmoTween::Scala(Ref<Node> oggetto, Vec3 scalaDaRaggiungere, float tempo) {
    return NuovoVerso(oggetto, TipoTween::Scala, scalaDaRaggiungere, tempo);
}

TweenRef VelmoTween::ScalaX(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo) {
    // The other two axes are read now and become part of the target. A node scaled (1, 3, 1) with
    // 2 for x heads for (2, 3, 1), and a later change to its y or z scale does not alter that
    // target. The node must exist at the call.
    return Scala(oggetto, oggetto->localScale().withX(scalaDaRaggiungere), tempo);
}

TweenRef VelmoTween::ScalaY(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo) {
    return Scala(oggetto, oggetto->localScale().withY(scalaDaRaggiungere), tempo);
}

TweenRef VelmoTween::ScalaZ(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo) {
    return Scala(oggetto, oggetto->localScale().withZ(scalaDaRaggiungere), tempo);
}

TweenRef VelmoTween::Muovi(Ref<Node> oggetto, Vec3 posizioneDaRaggiungere, float tempo) {
    return NuovoVerso(oggetto, TipoTween::Muovi, posizioneDaRaggiungere, tempo);
}

TweenRef VelmoTween::Muovi(Ref<Node> oggetto, const CurvaBezier& curvaBezierDaSeguire, float tempo) {
    // Copies the curve into a new shared object, so assigning other points to the caller's curve
    // afterwards does not bend this path. Pass a shared_ptr instead to keep a path that can be
    // changed on the way.
    return Muovi(oggetto, std::make_shared<CurvaBezier>(curvaBezierDaSeguire), tempo);
}

TweenRef VelmoTween::MuoviX(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo) {
    return MuoviAsse(oggetto, &Vec3::x, coordinataDaRaggiungere, tempo);
}

TweenRef VelmoTween::MuoviY(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo) {
    return MuoviAsse(oggetto, &Vec3::y, coordinataDaRaggiungere, tempo);
}

TweenRef VelmoTween::MuoviZ(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo) {
    return MuoviAsse(oggetto, &Vec3::z, coordinataDaRaggiungere, tempo);
}

TweenRef VelmoTween::Ruota(Ref<Node> oggetto, Vec3 angoliDaRaggiungere, float tempo) {
    // Euler angles are meant relative to the parent, hence the local flag. The Quat overload does
    // not set it.
    return Ruota(oggetto, Quat::fromEuler(angoliDaRaggiungere), tempo)->SetLocalCoordinate();
}

TweenRef VelmoTween::Ruota(Ref<Node> oggetto, Quat rotazioneDaRaggiungere, float tempo) {
    TweenRef tween = Nuovo(oggetto, TipoTween::Ruota, tempo);
    tween->valoreQuaternioneDaRaggiungere_ = rotazioneDaRaggiungere;
    return tween;
}

TweenRef VelmoTween::RuotaX(Ref<Node> oggetto, float angolo, float tempo) {
    // The other two angles are 0, not the node's present ones, so without SetAdditivo the node
    // also turns towards 0 on those axes.
    return Ruota(oggetto, Vec3{angolo, 0, 0}, tempo);
}

TweenRef VelmoTween::RuotaY(Ref<Node> oggetto, float angolo, float tempo) {
    return Ruota(oggetto, Vec3{0, angolo, 0}, tempo);
}

TweenRef VelmoTween::RuotaZ(Ref<Node> oggetto, float angolo, float tempo) {
    return Ruota(oggetto, Vec3{0, 0, angolo}, tempo);
}

TweenRef VelmoTween::Punch(Ref<Node> oggetto, float scalaDaRaggiungere, float scalaIniziale, float tempo,
                           Curve curvaAnimazione) {
    // The target is a factor on the start: from 1 with factor 2 the scale peaks at 2. Setting the
    // start explicitly keeps the result independent of the node's scale at that moment.
    return Punch(oggetto, Vec3::one() * scalaDaRaggiungere, tempo, std::move(curvaAnimazione))
        ->SetFrom(Vec3::one() * scalaIniziale);
}

TweenRef VelmoTween::Punch(Ref<Node> oggetto, Vec3 scalaDaRaggiungere, float tempo, Curve curvaAnimazione) {
    return NuovoVerso(oggetto, TipoTween::Punch, scalaDaRaggiungere, tempo)
        ->SetCancellaTweenSimili()
        .SetCurvaAnimazione(CurvaOppure(std::move(curvaAnimazione), TipoCurvaAnimazione::Pulse));
}

TweenRef VelmoTween::Salta(Ref<Node> oggetto, Vec3 direzioneSalto, float tempo, Curve curvaAnimazione) {
    // The vector is an offset from the start, not a destination: (0, 1, 0) lifts a node at y 2 to
    // y 3 at mid time, and the Pulse default brings it down again.
    return NuovoVerso(oggetto, TipoTween::Salto, direzioneSalto, tempo)
        ->SetCurvaAnimazione(CurvaOppure(std::move(curvaAnimazione), TipoCurvaAnimazione::Pulse));
}

void VelmoTween::Shake(Ref<Node> oggetto, float tempoVibrazioneTotale, float magnitudine,
                       std::optional<Vec3> posizioneLocaleIniziale, std::optional<Vec3> modificatoreAssi) {
    // Truncation drops a last partial vibration: 0.12 seconds gives 2.4, so 2 vibrations. Below
    // 0.05 seconds the count is 0 and just the closing move to rest is queued. The empty curve
    // lets the overload below choose its fading default.
    Shake(oggetto, truncateToInt(tempoVibrazioneTotale / kTempoPerVibrazione), kTempoPerVibrazione,
          magnitudine, Curve(), posizioneLocaleIniziale, modificatoreAssi);
}

void VelmoTween::Shake(Ref<Node> oggetto, int numeroVibrazioni, float tempoPerVibrazione, float magnitudine,
                       Curve curvaAnimazione, std::optional<Vec3> posizioneLocaleIniziale,
                       std::optional<Vec3> modificatoreAssi) {
    // Running moves would fight the vibrations over the position, so they go first.
    Cancella(oggetto, TipoTween::Muovi);
    // Read after the cancel, but the node may still stand where an interrupted shake left it. A
    // caller that shakes repeatedly should pass the true rest position.
    const Vec3 riposo = posizioneLocaleIniziale ? *posizioneLocaleIniziale : oggetto->localPosition();
    const Vec3 assi = modificatoreAssi.value_or(Vec3::one());
    const Curve ampiezza = CurvaOppure(std::move(curvaAnimazione), TipoCurvaAnimazione::LineareInversa);
    // Queues a move that waits for its slot: turn 3 at 0.05 seconds starts after 0.15. The
    // captures are by reference, which is fine as the lambda is not kept beyond this call.
    const auto muoviAlTurno = [&](Vec3 arrivo, float turno) -> TweenRef {
        return Muovi(oggetto, arrivo, tempoPerVibrazione)
            ->SetLocalCoordinate()
            .SetDelay(turno * tempoPerVibrazione);
    };

    // The closing move home, one free slot after the last vibration. It is queued before the loop
    // because a tween reads its start on its first step, even when delayed, and at that point none
    // of the new vibrations has displaced the node.
    muoviAlTurno(riposo, static_cast<float>(numeroVibrazioni) + 1);
    for (int i = 0; i < numeroVibrazioni; ++i) {
        // A random direction, scaled per axis, so a 0 in assi locks that axis. The default curve
        // fades the strength: with magnitude 2 and 10 vibrations, vibration 0 reaches 2 units and
        // vibration 5 reaches 1.
        const Vec3 scarto = scale(Random::onUnitSphere(), assi) * magnitudine *
                            ampiezza.evaluate(Frazione(i, numeroVibrazioni));
        muoviAlTurno(riposo + scarto, static_cast<float>(i))
            ->SetFrom(riposo)
            .SetCurvaAnimazione(TipoCurvaAnimazione::Pulse);
    }
}

void VelmoTween::CameraHitPOV(Ref<Camera> telecamera, float fovIniziale, float fovFinale,
                              int numeroVibrazioni, float tempoPerVibrazione, Curve curvaAnimazione) {
    if (!telecamera) telecamera = Camera::main();
    if (!telecamera) {
        Log::warning("CAMERA SHAKE: Non trovo telecamere!");
        return;
    }
    // Zero means not given. The start must be settled before the end, which is derived from it: 40
    // gives 45.
    if (fovIniziale == 0) fovIniziale = telecamera->fieldOfView();
    if (fovFinale == 0) fovFinale = fovIniziale + kGradiColpoFov;
    const Curve ampiezza = CurvaOppure(std::move(curvaAnimazione), TipoCurvaAnimazione::LineareInversa);

    for (int i = 0; i < numeroVibrazioni; ++i) {
        // Peaks shrink with the default curve: from 40 to 45 in 4 vibrations they are 45, 43.75,
        // 42.5 and 41.25.
        const float picco = lerp(fovIniziale, fovFinale, ampiezza.evaluate(Frazione(i, numeroVibrazioni)));
        // The tweens belong to the camera's node, so cancelling by that node ends the kick as
        // well.
        Valore(telecamera->node(), fovIniziale, picco, tempoPerVibrazione)
            ->SetCurvaAnimazione(TipoCurvaAnimazione::Pulse)
            .SetDelay(static_cast<float>(i) * tempoPerVibrazione)
            .SetOnUpdate(telecamera, &Camera::setFieldOfView);
    }
}

TweenRef VelmoTween::NuovoVerso(Ref<Node> oggetto, TipoTween tipo, float arrivo, float tempo) {
    TweenRef tween = Nuovo(oggetto, tipo, tempo);
    tween->valoreFloatDaRaggiungere_ = arrivo;
    return tween;
}

TweenRef VelmoTween::NuovoVerso(Ref<Node> oggetto, TipoTween tipo, Vec3 arrivo, float tempo) {
    TweenRef tween = Nuovo(oggetto, tipo, tempo);
    tween->valoreVector3DaRaggiungere_ = arrivo;
    return tween;
}

TweenRef VelmoTween::NuovoColore(Ref<Node> oggetto, Color arrivo, float tempo) {
    TweenRef tween = Nuovo(oggetto, TipoTween::Colore, tempo);
    tween->valoreColoreDaRaggiungere_ = arrivo;
    return tween;
}

TweenRef VelmoTween::ColoreDi(const ElementoGrafico& elemento, Color arrivo, float tempo) {
    // Taking the node from the element keeps the tween's owner and the thing it draws on the same.
    TweenRef tween = NuovoColore(elemento.oggetto, arrivo, tempo);
    tween->elementoGrafico_ = elemento;
    return tween;
}

TweenRef VelmoTween::AlphaDi(const ElementoGrafico& elemento, float arrivo, float tempo) {
    TweenRef tween = NuovoVerso(elemento.oggetto, TipoTween::Alfa, arrivo, tempo);
    tween->elementoGrafico_ = elemento;
    return tween;
}

// Stores one number and the axis it belongs to, so the other two coordinates stay free. ScalaX and
// its siblings instead fix all three axes in the target.
TweenRef VelmoTween::MuoviAsse(Ref<Node> oggetto, float Vec3::* asse, float arrivo, float tempo) {
    TweenRef tween = NuovoVerso(oggetto, TipoTween::Muovi, arrivo, tempo);
    tween->asseSingolo_ = asse;
    return tween;
}

/// Unlike ElementoGrafico's own lookup, this one passes over an alpha group.
void VelmoTween::ScegliGrafica(Tween& tween) {
    const Node* nodo = tween.oggetto.get();
    // A tween may be made for an empty ref; it then simply gets no graphic.
    if (nodo == nullptr) return;
    if (const auto graphic = nodo->get<Graphic>()) {
        tween.elementoGrafico_ = ElementoGrafico(graphic);
    } else if (const auto sprite = nodo->get<SpriteRenderer>()) {
        tween.elementoGrafico_ = ElementoGrafico(sprite);
    } else if (const auto testo = nodo->get<WorldText>()) {
        tween.elementoGrafico_ = ElementoGrafico(testo);
    } else if (const auto renderer = nodo->get<Renderer>()) {
        tween.elementoGrafico_ = ElementoGrafico(renderer);
    } else {
        // Nothing to draw on here, so the tween is passed on to the nodes below.
        tween.SetAgisceSuiChildren();
    }
}

}  // namespace brenvale

#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "VelmoFramework/Scripts/foundations/SingletonIstanziabile.h"
#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "VelmoFramework/Scripts/tween/ListaTween.h"
#include "VelmoFramework/Scripts/tween/Tween.h"

namespace brenvale {

class Camera;

/// The tween engine, which makes itself on first use. Its factories start a tween and return it for
/// chaining (see Tween). Times are in seconds, scaled unless the tween is told otherwise; an empty curve
/// means the factory's usual one.
///
/// Tweens step in order of creation, before every other component. So one made by a component takes its
/// first step in the next frame, and one made in a tween's callback takes it in the same pass.
class VelmoTween : public SingletonIstanziabile<VelmoTween> {
public:
    /// The call is dropped with the node's other tweens, or when the node is destroyed.
    static TweenRef DelayedCall(Ref<Node> oggetto, Action metodoDaInvocare, float delay);

    // Values, which reach the caller through Tween::SetOnUpdate.

    static TweenRef Valore(Ref<Node> oggetto, float valoreIniziale, float valoreDaRaggiungere, float tempo);
    static TweenRef Valore(Ref<Node> oggetto, Vec2 valoreIniziale, Vec2 valoreDaRaggiungere, float tempo);
    static TweenRef Valore(Ref<Node> oggetto, Vec3 valoreIniziale, Vec3 valoreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<Node> oggetto, Color coloreIniziale, Color coloreDaRaggiungere, float tempo);

    // Colour, alpha and volume. Given a node, they take its UI graphic, sprite, text or renderer, and when it
    // has none, every graphic below it. A renderer's materials each go from their own start.

    static TweenRef Colore(Ref<Node> oggetto, Color coloreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<Graphic> graphic, Color coloreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<SpriteRenderer> spriteRenderer, Color coloreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<WorldText> textMesh, Color coloreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<Renderer> renderer, Color coloreDaRaggiungere, float tempo);
    static TweenRef Colore(Ref<Node> oggetto, std::shared_ptr<Material> material, Color coloreDaRaggiungere,
                           float tempo);

    static TweenRef Alpha(Ref<Node> oggetto, float valoreDaRaggiungere, float tempo);
    static TweenRef Alpha(Ref<AlphaGroup> canvasGroup, float valoreDaRaggiungere, float tempo);
    static TweenRef Alpha(Ref<Graphic> graphic, float valoreDaRaggiungere, float tempo);
    static TweenRef Alpha(Ref<SpriteRenderer> spriteRenderer, float valoreDaRaggiungere, float tempo);
    static TweenRef Alpha(Ref<WorldText> textMesh, float valoreDaRaggiungere, float tempo);
    static TweenRef Alpha(Ref<Renderer> renderer, float valoreDaRaggiungere, float tempo,
                          std::string_view nomeProprietaColore = {});
    static TweenRef Alpha(Ref<Node> oggetto, std::shared_ptr<Material> material, float valoreDaRaggiungere,
                          float tempo);

    static TweenRef Audio(Ref<AudioPlayer> audioSource, float valoreDaRaggiungere, float tempo);

    // Local scale. The one-axis forms aim the other two axes at what they are now.

    static TweenRef Scala(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo);
    static TweenRef Scala(Ref<Node> oggetto, Vec3 scalaDaRaggiungere, float tempo);
    static TweenRef ScalaX(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo);
    static TweenRef ScalaY(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo);
    static TweenRef ScalaZ(Ref<Node> oggetto, float scalaDaRaggiungere, float tempo);

    // Position, in world space unless Tween::SetLocalCoordinate is used.

    static TweenRef Muovi(Ref<Node> oggetto, Vec3 posizioneDaRaggiungere, float tempo);
    /// Along a copy of the path.
    static TweenRef Muovi(Ref<Node> oggetto, const CurvaBezier& curvaBezierDaSeguire, float tempo);
    /// Along a path that the caller may bend meanwhile. A template, so that `{0, 1, 0}` stays a position.
    template <std::same_as<CurvaBezier> Path>
    static TweenRef Muovi(Ref<Node> oggetto, std::shared_ptr<Path> curvaBezierDaSeguire, float tempo) {
        TweenRef tween = Nuovo(oggetto, TipoTween::Muovi, tempo);
        tween->curvaBezierMovimento = std::move(curvaBezierDaSeguire);
        return tween;
    }
    static TweenRef MuoviX(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo);
    static TweenRef MuoviY(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo);
    static TweenRef MuoviZ(Ref<Node> oggetto, float coordinataDaRaggiungere, float tempo);

    // Rotation, the shorter way round. Angles are local; a Quat is in world space unless told otherwise.

    static TweenRef Ruota(Ref<Node> oggetto, Vec3 angoliDaRaggiungere, float tempo);
    static TweenRef Ruota(Ref<Node> oggetto, Quat rotazioneDaRaggiungere, float tempo);
    static TweenRef RuotaX(Ref<Node> oggetto, float angolo, float tempo);
    static TweenRef RuotaY(Ref<Node> oggetto, float angolo, float tempo);
    static TweenRef RuotaZ(Ref<Node> oggetto, float angolo, float tempo);

    // Out and back, along `Pulse`. A punch removes the node's other punches at its first step.

    /// Both scales are absolute.
    static TweenRef Punch(Ref<Node> oggetto, float scalaDaRaggiungere = 1.2F, float scalaIniziale = 1,
                          float tempo = 0.3F, Curve curvaAnimazione = {});
    /// The peak is the scale at the first step times these factors.
    static TweenRef Punch(Ref<Node> oggetto, Vec3 scalaDaRaggiungere, float tempo = 0.3F,
                          Curve curvaAnimazione = {});
    static TweenRef Salta(Ref<Node> oggetto, Vec3 direzioneSalto, float tempo = 0.3F,
                          Curve curvaAnimazione = {});

    /// Replaces the node's moves with fading jolts about a local rest position: the present one by default.
    static void Shake(Ref<Node> oggetto, float tempoVibrazioneTotale = 0.5F, float magnitudine = 0.5F,
                      std::optional<Vec3> posizioneLocaleIniziale = {},
                      std::optional<Vec3> modificatoreAssi = {});
    /// The curve gives the size of the jolts, from the first to the last.
    static void Shake(Ref<Node> oggetto, int numeroVibrazioni, float tempoPerVibrazione, float magnitudine,
                      Curve curvaAnimazione = {}, std::optional<Vec3> posizioneLocaleIniziale = {},
                      std::optional<Vec3> modificatoreAssi = {});
    /// Fading kicks of the field of view. By default: the main camera, from its own angle to 5 degrees more.
    static void CameraHitPOV(Ref<Camera> telecamera = {}, float fovIniziale = 0, float fovFinale = 0,
                             int numeroVibrazioni = 4, float tempoPerVibrazione = 0.1F,
                             Curve curvaAnimazione = {});

    // Waiting and paused tweens count as tweening.

    static bool IsTweening(Ref<Node> oggetto);
    static bool IsTweening(Ref<Node> oggetto, TipoTween tipoTween, const TweenRef& tweenDaEscludere = {});
    static bool IsTweening(const TweenRef& tween);

    static void Pausa(Ref<Node> oggetto);
    static void Pausa(const TweenRef& tween) { tween->Pausa(); }
    static void Riprendi(Ref<Node> oggetto);
    static void Riprendi(const TweenRef& tween) { tween->Riprendi(); }

    // Cancels by node run no callback, and take non-cancellable tweens too.

    static void Cancella(Ref<Node> oggetto);
    static void Cancella(Ref<Node> oggetto, TipoTween tipoTweenDaCancellare);
    static void CancellaTranne(Ref<Node> oggetto, const TweenRef& tweenDaTenere,
                               TipoTween tipoTweenDaCancellare);
    /// Removes the tweens that Tween::SetNonEliminareOnComplete kept.
    static void CancellaTweenCompletati();

    // These go through Tween::Cancella, newest first. Tweens started by the callbacks survive.

    /// An empty handle is ignored.
    static void Cancella(const TweenRef& tween);
    static void CancellaTutti(TipoTween tipoTween);
    static void CancellaTutti();

    /// Does nothing: `Instance()->Crea()` only forces the engine to exist.
    void Crea() const {}
    void RimuoviTween(Tween& tween) { listaTween_.Rimuovi(tween); }
    void CreaCurveAnimazioneCache();
    /// Empty for a curve that is not cached.
    Curve CurvaInCache(TipoCurvaAnimazione tipo) const;
    void StampaTweenAttivi() const;

    int tweenGenerati() const { return tweenGenerati_; }
    int tweenAttivi() const { return listaTween_.Conteggio(); }
    /// As of the last frame pass.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }

    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;
    bool runsEarly() const override { return true; }

private:
    friend class Tween;

    /// While the world shuts down there may be no engine, and the tween is then never registered.
    static TweenRef Nuovo(Ref<Node> oggetto, TipoTween tipo, float tempo);
    static TweenRef NuovoVerso(Ref<Node> oggetto, TipoTween tipo, float arrivo, float tempo);
    static TweenRef NuovoVerso(Ref<Node> oggetto, TipoTween tipo, Vec3 arrivo, float tempo);
    static TweenRef NuovoColore(Ref<Node> oggetto, Color arrivo, float tempo);
    static TweenRef ColoreDi(const ElementoGrafico& elemento, Color arrivo, float tempo);
    static TweenRef AlphaDi(const ElementoGrafico& elemento, float arrivo, float tempo);
    static TweenRef MuoviAsse(Ref<Node> oggetto, float Vec3::* asse, float arrivo, float tempo);
    static void ScegliGrafica(Tween& tween);
    static std::span<Tween* const> TweenDi(Ref<Node> oggetto);

    void AggiungiTween(Tween& tween);
    void EseguiPassata(bool fisica);

    ListaTween listaTween_;
    std::map<TipoCurvaAnimazione, Curve> cacheCurve_;
    int tweenGenerati_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
};

}  // namespace brenvale

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "VelmoFramework/Scripts/motion/OneShotShake.h"
#include "VelmoFramework/Scripts/motion/VolumeShaker.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

class UiRect;

/// Makes its node tremble about the place where it was created. While it is on it owns the node's local
/// position (an interface node's anchored one), so to shake a camera put it on the camera's parent.
///
/// The distance of the tremble is the sum of a constant, of nearby zones and of impulses, at most 1.
class Shaker : public Component {
public:
    enum class TipoRicercaVolumi { Manuale, Continua, Observer };

    /// Clearing it, unlike `Disattiva`, leaves the node where it is.
    bool attivo = true;
    /// Factors of the offset: (1, 1, 0) keeps it in the xy plane.
    Vec3 modificatoreIntensita = Vec3::one();
    /// Scaled seconds from one random point to the next.
    float tempoMovimento = 0.01F;
    Curve curvaMovimento = CurvaAnimazione::Logaritmica();

    bool usaCostante = false;
    float intensitaCostante = 0;

    bool usaVolumi = false;
    bool prendiAncheVolumiInattivi = true;
    bool cercaVolumiOnEnable = false;
    TipoRicercaVolumi metodoRicercaVolumi = TipoRicercaVolumi::Manuale;
    /// Scaled seconds between the searches of `Continua`.
    float frequenzaAggiornamentoRicercaVolumi = 1;
    std::vector<Ref<VolumeShaker>> listaVolumi;

    OneShotShake oneShotTest;
    /// Frozen while the shaker is off.
    std::vector<std::shared_ptr<OneShotShake>> listaOneShot;

    /// As of the last frame.
    float intensita() const { return intensita_; }

    void Attiva();
    /// Tweens the node back to its start.
    void Disattiva();

    /// Dropped while the shaker is off. With no curve the impulse decays.
    void OneShot(float forza = OneShotShake::kIntensita, float tempo = OneShotShake::kTempo,
                 Curve curva = {});
    void OneShot(const OneShotShake& modello) { OneShot(modello.intensita, modello.tempo, modello.curva); }
    void OneShotInspector() { OneShot(oneShotTest); }
    /// Takes the impulse itself, on or off.
    void AggiungiOneShot(std::shared_ptr<OneShotShake> impulso);
    void RimuoviOneShot(const std::shared_ptr<OneShotShake>& impulso);

    /// Walks the whole world.
    void CercaVolumi();
    /// Both do nothing outside `Observer` mode.
    void RegistraVolume(Ref<VolumeShaker> volume);
    void UnregistraVolume(Ref<VolumeShaker> volume);

    void GeneraPosizioneRandom();

    bool IsRicercaManuale() const { return metodoRicercaVolumi == TipoRicercaVolumi::Manuale; }
    bool IsRicercaContinua() const { return metodoRicercaVolumi == TipoRicercaVolumi::Continua; }
    bool IsRicercaObserver() const { return metodoRicercaVolumi == TipoRicercaVolumi::Observer; }

    void onAttach() override;
    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;

private:
    void RicercaPeriodica();
    float IntensitaDeiVolumi() const;
    float AvanzaImpulsi();
    void Trema();
    float DurataMovimento() const;
    Vec3 Posizione() const;

    float intensita_ = 0;
    float timer_ = 0;
    float timerAggiornamentoRicercaVolumi_ = 0;
    Vec3 posizioneRandomPrecedente_;
    Vec3 posizioneRandom_;
    /// Unknown until the shaker is created.
    std::optional<Vec3> posizioneLocalIniziale_;
    Ref<UiRect> rectTransform_;
};

}  // namespace brenvale

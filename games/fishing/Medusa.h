#pragma once

#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "games/fishing/Traversata.h"

namespace brenvale::fishing {

/// The jellyfish, which crosses the pond in strokes along its up axis.
class Medusa : public Component {
public:
    /// The bubbles of a stroke, the sound of a sting, and the curve of a stroke's speed.
    Ref<ParticleEmitter> bolle;
    AudioClip suonoMedusa;
    Curve curvaAnimazioneSpinta;
    /// The range of a stroke's length in world units, which is drawn once for each crossing; more makes a
    /// faster jellyfish.
    float potenzaSpintaMinima = 3;
    float potenzaSpintaMassima = 10;
    /// The seconds of a stroke; more makes a slower jellyfish.
    float tempoSpinta = 0;
    /// Strokes fall silent at twice its distance from the middle.
    Ref<Node> limiteDestro;
    Ref<LineRenderer> tentacoloSinistraOutline;
    Ref<LineRenderer> tentacoloSinistraFill;
    Ref<LineRenderer> tentacoloDestraOutline;
    Ref<LineRenderer> tentacoloDestraFill;
    CurvaBezier curvaTentacoloSinistra;
    CurvaBezier curvaTentacoloDestra;

    /// The stroke's length drawn for this crossing, whether a stroke is under way, and where the crossing
    /// ends.
    float potenzaSpinta = 0;
    bool isAvanzando = false;
    Vec3 coordinataDiMorte;
    /// The way it crosses, and the tween of its stroke.
    Direzione direzione = Direzione::Right;
    TweenRef tweenMovimento;

    void Spawna(Vec3 posizione, Vec3 rotta, Vec3 puntoDiMorte);
    /// One stroke, unless one is running. The swimming clip calls it.
    void MuoviAvanti();

    void onFrame() override;

private:
    void DisegnaTentacoli();
};

}  // namespace brenvale::fishing

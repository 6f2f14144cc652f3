// The computer's character: as thief it flees a near guard, leaves the beam sideways and otherwise makes
// for the nearest money; as guard it alternates spells of chasing red with spells of holding a direction.

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"

namespace brenvale::cops_and_robbers {
namespace {

/// How far each of the thief's two rays looks, in world units.
constexpr float kRayLength = 20;
/// The share a second of the way to the wanted direction that the run direction moves.
constexpr float kSmoothingRate = 25;
/// A guard's spell lasts from one to the other, in seconds.
constexpr float kShortestSpell = 0.5F;
constexpr float kLongestSpell = 1.5F;
/// The chance that a new spell starts in a random direction rather than at red.
constexpr float kRandomStartChance = 0.5F;

Vec2 piano(Vec3 v) {
    return v.xy();
}

}  // namespace

void PersonaggioGuardieLadri::AggiornaCPU(float dt) {
    ScegliMoneta();
    if (IsLadro())
        DecidiLadro(dt);
    else
        DecidiGuardia(dt);
    direzioneVoluta = lerp(direzioneVoluta, direzioneFuga, std::min(1.F, dt * kSmoothingRate));
    personaggio->Corri(direzioneVoluta);
}

void PersonaggioGuardieLadri::ScegliMoneta() {
    const Vec3 qui = node().position();
    if (timerTentaDiPrendereMoneta > tempoMassimoPerRaccogliereMoneta) {
        monetaPiuVicina = controller->PrendiNuovaMoneta(controller->PrendiMonetaPiuVicina(qui));
        timerTentaDiPrendereMoneta = 0;
    } else {
        monetaPiuVicina = controller->PrendiMonetaPiuVicina(qui);
    }
}

void PersonaggioGuardieLadri::DecidiLadro(float dt) {
    const Vec3 qui = node().position();
    const Vec3 guardia = controller->personaggioRosso->node().position();
    if (distance(qui, guardia) < sogliaFugaDallaGuardia) {
        stato = Stato::FugaDallaGuardia;
        direzioneFuga = piano(qui - guardia).normalized();
    } else if (!isColpitoDalFascio || isInOmbra) {
        stato = Stato::RaccoltaMonete;
        timerTentaDiPrendereMoneta += dt;
        if (monetaPiuVicina) direzioneFuga = piano(monetaPiuVicina->position() - qui).normalized();
    } else {
        timerDecisione += dt;
        if (timerDecisione > 1) {
            stato = Stato::FugaDalFascio;
            timerDecisione = 0;
            ScegliLatoDiFuga();
        }
    }
}

void PersonaggioGuardieLadri::ScegliLatoDiFuga() {
    const Vec2 r = piano(controller->personaggioRosso->fascioLuce->right()).normalized();
    const Vec2 qui = piano(node().position());
    const auto punto = [&](Vec2 verso) {
        const Hit2D colpo = Physics2D::raycast(qui, verso, kRayLength, raycastLayerMask);
        return colpo ? colpo.point : Vec2::zero();
    };
    const float versoR = distance(punto(r), qui);
    const float versoMenoR = distance(punto(-r), qui);
    direzioneFuga = versoR > versoMenoR ? r : -r;
}

Vec2 PersonaggioGuardieLadri::VettoreInseguimento() const {
    const Vec3 rosso = controller->personaggioRosso->node().position();
    return piano(rosso - node().position()).normalized() * controller->difficoltaCalcolata;
}

void PersonaggioGuardieLadri::DecidiGuardia(float dt) {
    if (timerPosizioneRandom < sogliaTimerRandom) {
        timerPosizioneRandom += dt;
        if (insegui) direzioneFuga = VettoreInseguimento();
        return;
    }
    timerPosizioneRandom = 0;
    sogliaTimerRandom = Random::range(kShortestSpell, kLongestSpell);
    insegui = !insegui;
    direzioneFuga =
        Random::range(0.F, 1.F) < kRandomStartChance ? piano(Random::onUnitSphere()) : VettoreInseguimento();
}

}  // namespace brenvale::cops_and_robbers

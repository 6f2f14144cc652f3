#include "app/content/Palette.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/beach-volley/Content.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/entry.h"
#include "games/beach-volley/layout.h"
#include "games/beach-volley/parts.h"

namespace brenvale::beach_volley {
namespace {

/// Points that win; more makes a longer match.
constexpr int kWinningScore = 7;
/// World units that a frame of full steering bends a fresh shot; more lets a hitter place it further.
constexpr float kSteering = 0.27F;

/// Quick off the claw and gentle at the end, so that the ball drifts down onto the sand for a moment that
/// a crab can catch.
Curve flightEase() {
    return Curve({{.time = 0, .value = 0, .inTangent = 1.7F, .outTangent = 1.7F},
                  {.time = 1, .value = 1, .inTangent = 0, .outTangent = 0}});
}

void courts(Node& root, ControllerCrabbyVolley& match) {
    const Vec2 corner = kLandingCentre + kHalfLandingArea;
    match.campoSud = Box(Vec3(kLandingCentre - kHalfLandingArea), Vec3(corner));
    match.campoNord = Box(Vec3(-corner), Vec3(kHalfLandingArea - kLandingCentre));
    match.posizionePallaSud = marker(root, forSide(Giocatore::ROSSO, kServeSpot));
    match.posizionePallaNord = marker(root, forSide(Giocatore::BLU, kServeSpot));
}

/// The two ends of a flight, each with its handle raised above it, so that every flight arcs over the net.
void flightPath(Node& root, ControllerCrabbyVolley& match) {
    const Vec3 raised{0, 0, -kArcHeight};
    match.posizioneLancio = marker(root, forSide(Giocatore::ROSSO, kLandingCentre));
    match.manigliaLancio = marker(*match.posizioneLancio, raised);
    match.posizioneArrivo = marker(root, forSide(Giocatore::BLU, kLandingCentre));
    match.manigliaArrivo = marker(*match.posizioneArrivo, raised);
}

/// Each side's half of the screen steers its crab; against the computer red's covers the whole of it.
void fingers(Node& root, ControllerCrabbyVolley& match) {
    Node& blues = root.child("Blue's controls");
    match.controlliGiocatoreCPU = blues;
    for (const Giocatore side : kSides) {
        const Ref<Touchable> area = touchArea2D(IsRosso(side) ? root : blues, halfOf(kField, side));
        const Ref<Granchio> crab = bySide(side, match.granchioRosso, match.granchioBlu);
        EventiTocco& events = area->eventiTocco;
        events.onKeep.bind(crab, &Granchio::OnKeep);
        events.onRelease.bind(crab, &Granchio::OnRelease);
        events.onCancel.bind(crab, &Granchio::OnRelease);
        events.onExit.bind(crab, &Granchio::OnRelease);
        (IsRosso(side) ? match.touchableRosso : match.touchableBlu) = area;
    }
}

}  // namespace

void tree(Node& root) {
    ControllerCrabbyVolley& match = *root.add<ControllerCrabbyVolley>();
    match.punteggioPerVincere = kWinningScore;
    // Only near full strength does the computer both reach a bent shot and spread its own beyond reach.
    match.intervalloDifficoltaHard = {0.9F, 1};
    match.curvaAnimazioneTraiettoria = flightEase();
    match.potenzaEffetto = kSteering;
    match.suonoRimbalzo = anyOf(sound::bump);
    match.suonoFallo = sound::sand;

    camera2D(root, kField, Palette::kSea);
    scenery(root);
    gulls(root, match);
    courts(root, match);
    flightPath(root, match);
    match.granchioRosso = crab(root, match, Giocatore::ROSSO);
    match.granchioBlu = crab(root, match, Giocatore::BLU);
    ball(root, match);
    fingers(root, match);
    decorations(root, match);
    wave(root, match);
}

}  // namespace brenvale::beach_volley

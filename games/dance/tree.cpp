#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/dance/Content.h"
#include "games/dance/entry.h"
#include "games/dance/layout.h"
#include "games/dance/parts.h"

namespace brenvale::dance {
namespace {

/// The song's pitch at the first tempo and at the top one; more at the top makes the end faster.
constexpr Vec2 kPitch{1, 1.35F};
/// Seconds from the first tempo to the top one; more makes a gentler rise.
constexpr float kSecondsToTopTempo = 56;
/// From 0 to 1.
constexpr float kSongVolume = 0.75F;
/// A whole number, so that a note released on a beat reaches its pad on one.
constexpr float kBeatsToPad = 2;
constexpr float kLostY = 10.8F;  // In world units from the middle: out of sight, under the crowd.
constexpr int kTomatoesInPool = 6;
/// The sound of a throw has its splat this far in.
constexpr float kThrowSeconds = 0.32F;
/// Red's dancer, in world units from the middle.
constexpr Vec2 kDancersFeet{0, -8.85F};

/// Everything speeds up with the song's pitch.
void tempo(ControllerDiscoDance& match) {
    match.velocitaAumentoRitmo = 1 / kSecondsToTopTempo;
    match.limitiPitchMusica = kPitch;
    match.limitiVelocitaBallerino = kPitch;
    match.battitoCanzone = kBeat;
    match.limitiIntervalloSpawnNote = {kBeat / kPitch.x, kBeat / kPitch.y};
    match.limitiVelocitaNote = kPitch * (kPadY / (kBeatsToPad * kBeat));
    match.limitiScalaAltoparlante = kPitch / kBeat;
    match.limitiTempoLuccichio = kPitch * (kPi / (2 * kBeat));
    match.coordinataNotaPersa = kLostY;
}

/// The share of its notes that the computer catches. With the scores level it plays in the middle of its
/// range, so that is the share which a person has to beat.
void levels(ControllerDiscoDance& match) {
    match.intervalloDifficoltaEasy = {0.35F, 0.7F};
    match.intervalloDifficoltaMedium = {0.76F, 0.94F};
    match.intervalloDifficoltaHard = {0.82F, 1};
}

void tomato(Node& node) {
    picture(node, art::tomato, Order::kAbove + 10);
    popping(node, kQuickPop);
}

void heckling(Node& root, GiocatoreDiscoDance& dancer) {
    const float end = bySide(dancer.giocatore, -1.F, 1.F);
    dancer.poolPomodori = poolOf(root, "Tomato", tomato, kTomatoesInPool);
    dancer.puntoPartenzaPomodoroSinistra = root.child("Left heckler").at({-5.6F, 10.6F * end});
    dancer.puntoPartenzaPomodoroDestra = root.child("Right heckler").at({5.6F, 10.6F * end});
    dancer.velocitaPomodoro = kThrowSeconds;
    dancer.curvaAnimazionePomodoro = Curve({{0, 0, 1.4F, 1.4F}, {1, 1, 0.7F, 0.7F}});
    dancer.suonoSberla = sound::tomato;
}

Ref<GiocatoreDiscoDance> dancer(Node& root, ControllerDiscoDance& match, Giocatore side) {
    Node& node = root.child("Dancer").at(forSide(side, kDancersFeet)).turned(uprightFor(side));
    GiocatoreDiscoDance& dancer = *node.add<GiocatoreDiscoDance>();
    dancer.giocatore = side;
    dancer.coloreRosso = Palette::kRed;
    dancer.coloreBlu = Palette::kBlue;
    Node& controls = root.child("Controls");
    if (IsBlu(side)) match.controlliGiocatoreCPU = controls;
    dancer.pedanaSinistra = pad(root, controls, dancer, Direzione::Left);
    dancer.pedanaDestra = pad(root, controls, dancer, Direzione::Right);
    dress(dancer);
    heckling(root, dancer);
    return dancer;
}

}  // namespace

void tree(Node& root) {
    ControllerDiscoDance& match = *root.add<ControllerDiscoDance>();
    tempo(match);
    levels(match);
    match.musica = root.add<AudioPlayer>(sound::song)->setVolume(kSongVolume);

    scenery(root, match, *root.add<Metronome>(match));
    match.altoparlanteSinistra = speaker(root, match, -kLaneX);
    match.altoparlanteDestra = speaker(root, match, kLaneX);
    match.giocatoreRosso = dancer(root, match, Giocatore::ROSSO);
    match.giocatoreBlu = dancer(root, match, Giocatore::BLU);
}

}  // namespace brenvale::dance

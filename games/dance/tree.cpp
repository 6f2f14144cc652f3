#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "games/dance/Content.h"
#include "games/dance/disco.h"
#include "games/dance/entry.h"

namespace brenvale::dance {

namespace {

constexpr Vec2 kPitch{1, 1.35F};
constexpr float kSecondsToTopTempo = 56;
constexpr float kSongVolume = 0.75F;
/// A whole number, so that a note released on a beat reaches its pad on one.
constexpr float kBeatsToPad = 2;
constexpr float kCatchRadius = 1;
constexpr float kLostY = 10.8F;  // Out of sight, under the crowd.
constexpr int kNotesInPool = 6;
constexpr int kTomatoesInPool = 6;
/// The sound of a throw has its splat this far in.
constexpr float kThrowSeconds = 0.32F;
constexpr Vec2 kDancersFeet{0, -8.85F};
/// Fingers this near the middle belong to neither side.
constexpr float kNeutralY = 1.6F;

/// Everything speeds up with the song's pitch.
void tempo(ControllerDiscoDance& match) {
    match.velocitaAumentoRitmo = 1 / kSecondsToTopTempo;
    match.limitiPitchMusica = kPitch;
    match.limitiVelocitaBallerino = kPitch;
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

Ref<Transizione> popping(Node& node) {
    constexpr float kSeconds = 0.12F;
    const Ref<Transizione> transition = node.add<Transizione>();
    transition->timeIndipendent = false;
    transition->onEnabled = true;  // A copy goes back to its pool at no size.
    transition->animazioneEntrata.SCALA = true;
    transition->animazioneEntrata.scala.parametri.durata = kSeconds;
    transition->animazioneUscita.SCALA = true;
    transition->animazioneUscita.scala.parametri.durata = kSeconds;
    return transition;
}

Ref<PoolSystem> pool(Node& parent, const std::string& name, Tree tree, int copies) {
    Node& node = parent.child(name + " pool");
    node.child(name, std::move(tree)).hidden();
    const Ref<PoolSystem> pool = node.add<PoolSystem>();
    pool->numeroOggetti = copies;
    return pool;
}

void note(Node& node, Giocatore side) {
    Node& look = node.child("Look").turned(uprightFor(side));
    NotaDiscoDance& note = *node.add<NotaDiscoDance>();
    picture(look, art::noteTail, Order::kPiece + 3)->setColor(colorOf(side));
    note.centro = picture(look, art::noteDisc, Order::kPiece + 4);
    picture(look, art::noteSign, Order::kPiece + 5);
    note.transizione = popping(node);
}

Ref<PoolSystem> notes(Node& speaker, Giocatore side) {
    const Ref<PoolSystem> notes =
        pool(speaker, "Note", [side](Node& node) { note(node, side); }, kNotesInPool);
    notes->onStart = false;
    notes->canExpand = false;
    return notes;
}

Ref<Altoparlante> speaker(Node& root, ControllerDiscoDance& match, float x) {
    Node& node = root.child("Speaker").at({x, 0});
    Node& cabinet = picture(node, art::speaker)->node();
    const Ref<Altoparlante> speaker = node.add<Altoparlante>();
    speaker->controller = match;
    speaker->centro = picture(cabinet, art::cone, Order::kPiece + 1)->node();
    speaker->scriptPulsazione = cabinet.add<Scala>();
    speaker->scriptPulsazione->scalaFinale = {1.05F, 1.05F, 1};
    speaker->poolRosso = notes(node, Giocatore::ROSSO);
    speaker->poolBlu = notes(node, Giocatore::BLU);
    return speaker;
}

/// A ring of light and a spray of sparkles.
Ref<ParticleEmitter> catchEffect(Node& pad) {
    Node& node = pad.child("Catch");
    node.child("Ring")
        .add<ParticleEmitter>(ParticleStyle{.sprite = art::ring,
                                            .burst = 1,
                                            .lifetime = 0.26F,
                                            .speed = 0,
                                            .size = 2.3F,
                                            .endScale = 1.7F,
                                            .fadeOut = 0.7F})
        ->setOrder(Order::kPiece + 2);
    return node
        .add<ParticleEmitter>(ParticleStyle{.sprite = art::sparkle,
                                            .burst = 7,
                                            .lifetime = {0.3F, 0.5F},
                                            .speed = {5, 9},
                                            .size = {0.5F, 0.9F},
                                            .palette = {Palette::kSun, Palette::kCream},
                                            .drag = 4,
                                            .endScale = 0.3F})
        ->setOrder(Order::kAbove);
}

/// The pad answers to its whole quarter of the screen, so that a player can watch the notes alone.
Ref<Touchable> quarter(Node& root, Vec2 pad) {
    const Vec2 size = widestView(kField) / 2;
    return touchArea2D(root, {sign(pad.x) * size.x / 2, sign(pad.y) * (kNeutralY + size.y / 2)}, size);
}

Ref<PedanaDiscoDance> pad(Node& root, GiocatoreDiscoDance& dancer, Direzione direction) {
    const Giocatore side = dancer.giocatore;
    const Vec2 place{direction == Direzione::Left ? -kLaneX : kLaneX, bySide(side, -kPadY, kPadY)};
    Node& node = root.child("Pad").at(place);
    // Only the picture shakes, so a miss does not move the catch zone.
    Node& look = picture(node, bySide(side, art::padRed, art::padBlue))->node();
    const Ref<PedanaDiscoDance> pad = node.add<PedanaDiscoDance>();
    pad->giocatore = dancer;
    pad->direzione = direction;
    pad->raggioPedana = kCatchRadius;
    pad->suonoPreso = direction == Direzione::Left ? sound::catchLeft : sound::catchRight;
    pad->shaker = look.add<Shaker>();
    pad->shaker->modificatoreIntensita = {1, 0.4F, 0};
    pad->scala = look.add<Scala>();
    pad->scala->isPlaying = false;
    pad->scala->scalaFinale = {1.2F, 1.2F, 1};
    pad->scala->AggiungiEvento().evento.bind(catchEffect(node), &ParticleEmitter::play);
    pad->touchable = quarter(root, place);
    pad->touchable->eventiTocco.onPress.bind(pad, &PedanaDiscoDance::OnPress);
    return pad;
}

void tomato(Node& node) {
    picture(node, art::tomato, Order::kAbove + 10);
    popping(node);
}

void heckling(Node& root, GiocatoreDiscoDance& dancer) {
    const float end = bySide(dancer.giocatore, -1.F, 1.F);
    dancer.poolPomodori = pool(root, "Tomato", tomato, kTomatoesInPool);
    dancer.puntoPartenzaPomodoroSinistra = root.child("Left heckler").at({-5.6F, 10.6F * end});
    dancer.puntoPartenzaPomodoroDestra = root.child("Right heckler").at({5.6F, 10.6F * end});
    dancer.velocitaPomodoro = kThrowSeconds;
    dancer.curvaAnimazionePomodoro = Curve({{0, 0, 1.4F, 1.4F}, {1, 1, 0.7F, 0.7F}});
    dancer.suonoSberla = sound::tomato;
}

Ref<GiocatoreDiscoDance> dancer(Node& root, Giocatore side) {
    Node& node = root.child("Dancer").at(forSide(side, kDancersFeet)).turned(uprightFor(side));
    GiocatoreDiscoDance& dancer = *node.add<GiocatoreDiscoDance>();
    dancer.giocatore = side;
    dancer.coloreRosso = Palette::kRed;
    dancer.coloreBlu = Palette::kBlue;
    dancer.pedanaSinistra = pad(root, dancer, Direzione::Left);
    dancer.pedanaDestra = pad(root, dancer, Direzione::Right);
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

    scenery(root, match, *root.add<Metronome>(match, kBeat));
    match.altoparlanteSinistra = speaker(root, match, -kLaneX);
    match.altoparlanteDestra = speaker(root, match, kLaneX);
    match.giocatoreRosso = dancer(root, Giocatore::ROSSO);
    match.giocatoreBlu = dancer(root, Giocatore::BLU);
}

}  // namespace brenvale::dance

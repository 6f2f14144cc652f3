/*
 * Runs the duel from the pools' setup to the verdict. Avvio sets the tempo to 0 and fills the note
 * pools, whose reports arm the dancers' pads; Inizializza starts the song. Each frame then counts
 * towards the next beat, raises the tempo and watches for the song's end, while the late frame
 * brings the beat timer back in line with the music. The tempo is the one source of the speeds,
 * pitch and beat interval, so change it through ImpostaRitmo, which recomputes them all. Giudica
 * names the winner, or plays the song again on a draw.
 */
#include "games/dance/ControllerDiscoDance.h"

#include <cmath>

#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/scene/Log.h"
#include "games/dance/layout.h"

namespace brenvale::dance {

namespace {

// Two speakers, each with a red and a blue pool.
constexpr int kPoolDiNote = 4;
constexpr float kAlfaMassimaPavimento = 0.8F;
constexpr float kTempoGiudizio = 2;

// The tempos at which the pattern thickens, and each speaker's chance of beating from then on.
constexpr float kRitmoOgniBattito = 0.2F;
constexpr float kRitmoMisto = 0.4F;
constexpr float kRitmoPieno = 0.6F;
constexpr float kProbabilitaMista = 0.6F;
constexpr float kProbabilitaPiena = 0.7F;

}  // namespace

void ControllerDiscoDance::Avvio() {
    ControllerLivello::Avvio();
    canTap = false;
    ImpostaRitmo(0);
    for (const auto& ballerino : {giocatoreRosso, giocatoreBlu}) {
        ballerino->controller = this;
        ballerino->animatorBallerino->setBool(Pose::kIsIdle, true);
    }
    // The dancers need their controller before this loop, because the last pool to report arms
    // their pads.
    for (const auto& altoparlante : {altoparlanteDestra, altoparlanteSinistra}) {
        for (const auto& pool : {altoparlante->poolRosso, altoparlante->poolBlu})
            pool->Inizializza(callback(altoparlante, &Altoparlante::CallbackPoolInizializzato, pool));
    }
}

void ControllerDiscoDance::Inizializza() {
    ControllerLivello::Inizializza();
    AvviaCanzone();
}

void ControllerDiscoDance::Vittoria(Giocatore giocatore, float /*tempoAttesa*/) {
    controller->Vittoria(giocatore);
    canTap = false;
}

void ControllerDiscoDance::ImpostaRitmo(float nuovoRitmo) {
    ritmo = clamp01(nuovoRitmo);
    AggiornaRitmo();
}

void ControllerDiscoDance::AggiornaRitmo() {
    const auto alRitmo = [this](Vec2 limiti) { return lerp(limiti.x, limiti.y, ritmo); };
    for (const auto& ballerino : {giocatoreRosso, giocatoreBlu})
        ballerino->animatorBallerino->setSpeed(alRitmo(limitiVelocitaBallerino));
    musica->setPitch(alRitmo(limitiPitchMusica));
    velocitaNote = alRitmo(limitiVelocitaNote);
    modificatoreLuccichio = alRitmo(limitiTempoLuccichio);
    velocitaScalaAltoparlanti = alRitmo(limitiScalaAltoparlante);
    for (const auto& altoparlante : {altoparlanteDestra, altoparlanteSinistra})
        altoparlante->scriptPulsazione->velocita = velocitaScalaAltoparlanti;
    intervalloSpawnNote = alRitmo(limitiIntervalloSpawnNote);
}

void ControllerDiscoDance::CreaNota() {
    const bool pari = round % 2 == 0;
    // Below 0.2 one speaker beats, on even rounds only; from 0.2 one beats on every round. From
    // 0.4 the odd rounds give each speaker its own 0.6 chance, so both beat with 0.36 and neither
    // with 0.16. From 0.6 every round does this at 0.7.
    if (ritmo >= kRitmoPieno)
        BatteCiascuno(kProbabilitaPiena);
    else if (ritmo >= kRitmoMisto && !pari)
        BatteCiascuno(kProbabilitaMista);
    else if (ritmo >= kRitmoOgniBattito || pari)
        BatteUno();
    // Silent rounds must count too: at tempo 0 an odd round that was not counted would stay odd,
    // and no beat would follow.
    ++round;
}

void ControllerDiscoDance::PoolInizializzato() {
    // Only the fourth report passes, so the pads are armed once and after all the notes exist.
    if (++poolInizializzati != kPoolDiNote) return;
    tuttiPoolInizializzati = true;
    Log::info("Pool inizializzato");
    giocatoreBlu->Inizializza();
    giocatoreRosso->Inizializza();
}

void ControllerDiscoDance::FineCanzone() {
    startRoutine(Giudica());
}

void ControllerDiscoDance::Punto(Giocatore giocatore) {
    // Points don't end the match by themselves; the scores are compared in Giudica, after the
    // song.
    AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

void ControllerDiscoDance::Errore(Giocatore giocatore) {
    DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

void ControllerDiscoDance::onFrame() {
    deltaTime = Time::delta();
    Luccica();
    if (!inizializzato) return;
    ScandisciBattiti();
    // ImpostaRitmo clamps to 1, so the rise stops there and the derived values are no longer
    // recomputed each frame.
    if (ritmo < 1) ImpostaRitmo(ritmo + deltaTime * velocitaAumentoRitmo);
    // A silent player means the song is over only while the flag is down; Giudica raises it, which
    // keeps later frames from starting another verdict.
    if (!musica->isPlaying() && !isCanzoneFinita) FineCanzone();
}

void ControllerDiscoDance::onLateFrame() {
    TieniIlPasso();
}

// The beat timer drops the part of a frame by which each beat is late, which over a song adds up to several
// beats, and to a different number at every frame rate. Each new beat gives it back, going by the song's
// own position.
void ControllerDiscoDance::TieniIlPasso() {
    // Corrects once for each new round, and leaves the timer alone when there is no song position
    // or beat length to go by.
    if (round == battitiAlPasso_ || !musica->isPlaying() || battitoCanzone <= 0) return;
    battitiAlPasso_ = round;
    // The remainder is the signed distance to the nearest beat of the song, and the pitch turns it
    // into real seconds. With beats of 0.5 and pitch 1.25, a position of 10.05 gives 0.04, a head
    // start for the next beat; 9.95 gives -0.04, a longer wait.
    timerSpawnNote = std::remainder(musica->time(), battitoCanzone) / musica->pitch();
}

void ControllerDiscoDance::Luccica() {
    // The phase is summed frame by frame, so a change of rate alters the glitter's speed without a
    // jump in opacity.
    tempoLuccichio += deltaTime * modificatoreLuccichio;
    pavimento->SetAlfa(std::abs(std::sin(tempoLuccichio)) * kAlfaMassimaPavimento);
}

void ControllerDiscoDance::ScandisciBattiti() {
    if (!isCanzoneFinita) timerSpawnNote += deltaTime;
    if (timerSpawnNote <= intervalloSpawnNote) return;
    if (CPU) CalcolaDifficolta();
    timerSpawnNote = 0;
    CreaNota();
}

void ControllerDiscoDance::BatteUno() const {
    (Random::value() < 0.5F ? altoparlanteSinistra : altoparlanteDestra)->CreaNota();
}

void ControllerDiscoDance::BatteCiascuno(float probabilita) const {
    if (Random::value() < probabilita) altoparlanteSinistra->CreaNota();
    if (Random::value() < probabilita) altoparlanteDestra->CreaNota();
}

void ControllerDiscoDance::AvviaCanzone() {
    musica->play();
    isCanzoneFinita = false;
    AnimaBallerini(/*isIdle=*/false, Pose::kBalla);
}

void ControllerDiscoDance::AnimaBallerini(bool isIdle, std::string_view trigger) const {
    for (const auto& ballerino : {giocatoreRosso, giocatoreBlu}) {
        ballerino->animatorBallerino->setBool(Pose::kIsIdle, isIdle);
        ballerino->animatorBallerino->setTrigger(trigger);
    }
}

Routine ControllerDiscoDance::Giudica() {
    isCanzoneFinita = true;
    AnimaBallerini(/*isIdle=*/true, Pose::kSetIdle);
    co_await seconds(kTempoGiudizio);
    // Read after the wait, so points won or lost during it still count. A draw replays the song
    // with the scores, tempo and round left as they are.
    if (punteggioRosso == punteggioBlu)
        AvviaCanzone();
    else
        Vittoria(GetGiocatoreConPunteggioMaggiore());
}

}  // namespace brenvale::dance

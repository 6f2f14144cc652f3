/*
 * Runs a game of cops and robbers as a series of legs. IniziaMatch resets a leg, onFrame and
 * Ticchetta count it down and bring out money, and FineMatch closes it when time runs out or a
 * player is caught. MatchFinito then either names the winner or swaps the roles and starts the
 * next leg. matchInCorso stops the clock in between.
 */
#include "games/cops-and-robbers/ControllerGuardieLadri.h"

#include <algorithm>
#include <string>

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"

namespace brenvale::cops_and_robbers {
namespace {

/// The fader's scale between legs, when it covers the field.
constexpr float kFaderCovering = 7;
// MatchFinito waits exactly this long after starting the fader, so the roles swap once the field
// is covered.
constexpr float kFaderSeconds = 0.5F;
/// From this many seconds left the clock stands at the middle of the field.
constexpr int kClockToTheMiddle = 9;
/// The banknote's spawn turn is drawn from 0 to this, both included; 0 brings none.
constexpr int kLatestBanknoteTurn = 2;
/// Nothing this far or farther is found.
constexpr float kSearchBound = 1000;

// Goes through resting copies as well as active ones, so that every copy with a collider can be
// touched in the new leg.
void abilitaCollisori(const PoolSystem& pool) {
    for (const Ref<Node>& copia : pool.oggettiPool) {
        if (const Ref<Collider2D> collisore = copia->get<Collider2D>()) collisore->setEnabled(true);
    }
}

}  // namespace

void ControllerGuardieLadri::Avvio() {
    ControllerLivello::Avvio();
    // Starts fully covered, because IniziaMatch opens each leg by shrinking the fader away.
    fader->setLocalScale(Vec3::one() * kFaderCovering);
    // Only blue can be played by the computer.
    personaggioBlu->CPU = CPU;
}

void ControllerGuardieLadri::Inizializza() {
    inizializzato = true;
    canTap = true;
    IniziaMatch();
}

void ControllerGuardieLadri::IniziaMatch() {
    abilitaCollisori(*poolMonete);
    abilitaCollisori(*poolBanconote);
    VelmoTween::Scala(fader, Vec3::zero(), kFaderSeconds)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::Esponenziale);
    for (const Ref<PersonaggioGuardieLadri>& personaggio : {personaggioRosso, personaggioBlu}) {
        personaggio->SetCanTap(true);
        personaggio->personaggio->ImpostaDirezione();
    }
    ++match;
    // The upper bound is excluded, hence the + 1. TurnoSpawn counts its first turn as 1, so a draw
    // of 0 never matches.
    quandoEsceLaBanconota = Random::range(0, kLatestBanknoteTurn + 1);
    moneteSpawnate = 0;
    postiSpawnMonetaOccupati.assign(postiSpawnMoneta.size(), false);
    timerAggiornamento = 0;
    secondiSpawnMoneta = 0;
    timerMatch = durataPartita;
    scrittaSecondi->setText(std::to_string(timerMatch));
    matchInCorso = true;
    // Made anew together with the list of occupied places, so both begin the leg with every place
    // free.
    randomizzatorePosizione = RandomizerNonRipete(0, static_cast<int>(postiSpawnMoneta.size()));
}

void ControllerGuardieLadri::onFrame() {
    if (!matchInCorso) return;
    timerAggiornamento += Time::delta();
    if (timerAggiornamento >= 1) Ticchetta();
    if (timerMatch <= kClockToTheMiddle) {
        // ClockLook takes a clock at the origin as its sign to grow large and beat.
        scrittaSecondi->node().setPosition(Vec3::zero());
        scrittaSecondi->setAlign(TextAlign::Center);
    }
    // FineMatch clears matchInCorso, so this cannot fire again on the next frame.
    if (timerMatch <= 0) FineMatch(0);
}

void ControllerGuardieLadri::Ticchetta() {
    timerAggiornamento = 0;
    --timerMatch;
    const int mostrato = std::max(timerMatch, 0);
    scrittaSecondi->setText(std::to_string(mostrato));
    ++secondiSpawnMoneta;
    // TurnoSpawn sets the counter back to 0, so with a threshold of 3 money is due at the third
    // second, the sixth and so on. The tick that ends the leg brings none.
    if (secondiSpawnMoneta == sogliaSpawnMoneta && mostrato > 0) TurnoSpawn();
}

void ControllerGuardieLadri::TurnoSpawn() {
    // Counts turns rather than coins: it goes up even when no place is free.
    ++moneteSpawnate;
    // Drawing stops once all places are taken, before the draw without repeats could run out. With
    // no places at all this is true as well, and nothing is drawn.
    const bool tuttiOccupati =
        std::ranges::all_of(postiSpawnMonetaOccupati, [](bool occupato) { return occupato; });
    if (!tuttiOccupati) {
        const int indice = randomizzatorePosizione.Estrai();
        postiSpawnMonetaOccupati[static_cast<std::size_t>(indice)] = true;
        PoolSystem& pool = moneteSpawnate == quandoEsceLaBanconota ? *poolBanconote : *poolMonete;
        // The pool may have no copy to give, in which case this turn shows nothing.
        if (const Ref<Node> pezzo = pool.Istanzia(postiSpawnMoneta[static_cast<std::size_t>(indice)])) {
            if (const Ref<Collider2D> collisore = pezzo->get<Collider2D>()) collisore->setEnabled(true);
        }
    }
    secondiSpawnMoneta = 0;
}

// tempoAttesa is the pause before the field is covered: none when time runs out, one second after
// a catch.
void ControllerGuardieLadri::FineMatch(float tempoAttesa) {
    for (const Ref<PersonaggioGuardieLadri>& personaggio : {personaggioRosso, personaggioBlu})
        personaggio->SetCanTap(false);
    matchInCorso = false;
    // The first leg never ends the game, so the roles are swapped at least once. After that an
    // unequal score ends it, and a draw brings another leg.
    const bool ultimoMatch = match != 1 && punteggioRosso != punteggioBlu;
    startRoutine(MatchFinito(ultimoMatch, tempoAttesa));
}

Routine ControllerGuardieLadri::MatchFinito(bool ultimoMatch, float tempoAttesa) {
    if (tempoAttesa != 0) co_await seconds(tempoAttesa);
    for (const Ref<PoolSystem>& pool : {poolMonete, poolBanconote}) {
        for (const Ref<Node>& copia : pool->oggettiPool) {
            if (copia && copia->isActive()) TransizioneExtensionMethod::Scompari(copia);
        }
    }
    VelmoTween::Scala(fader, Vec3::one() * kFaderCovering, kFaderSeconds)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica);
    co_await seconds(kFaderSeconds);
    if (ultimoMatch) {
        // ultimoMatch is set only when the scores differ, so if blue is not ahead, red is.
        Vittoria(punteggioRosso < punteggioBlu ? Giocatore::BLU : Giocatore::ROSSO, 0);
        co_return;
    }
    personaggioRosso->ImpostaPersonaggio(personaggioRosso->RuoloInverso());
    // Red has already changed, so this gives blue the opposite of red's new role. If red was the
    // guard, red is now the thief and blue becomes the guard.
    personaggioBlu->ImpostaPersonaggio(personaggioRosso->RuoloInverso());
    IniziaMatch();
}

// Freezes both characters, whoever was caught, and changes no score here.
void ControllerGuardieLadri::GiocatoreCatturato(Giocatore /*giocatore*/) {
    Log::info("Giocatore Catturato");
    for (const Ref<PersonaggioGuardieLadri>& personaggio : {personaggioRosso, personaggioBlu})
        personaggio->personaggio->animazione->stop();
    FineMatch(1);
}

void ControllerGuardieLadri::ImpostaOstacoli(Ref<Node> target) {
    for (const Ref<LookAt>& ostacolo : ostacoli) ostacolo->target = target;
}

Ref<Node> ControllerGuardieLadri::PrendiMonetaPiuVicina(Vec3 posizione) const {
    Ref<Node> migliore;
    float distanzaMigliore = kSearchBound;
    for (const Ref<PoolSystem>& pool : {poolBanconote, poolMonete}) {
        for (const Ref<Node>& copia : pool->oggettiPool) {
            if (!copia || !copia->isActive()) continue;
            const float d = distance(copia->position(), posizione);
            // Banknotes are searched first and an equal distance does not replace the best, so a
            // banknote wins a tie with a coin. The result is empty when nothing active lies within
            // the bound.
            if (d >= distanzaMigliore) continue;
            migliore = copia;
            distanzaMigliore = d;
        }
    }
    return migliore;
}

Ref<Node> ControllerGuardieLadri::PrendiNuovaMoneta(const Ref<Node>& monetaDaEscludere) const {
    // Searches the banknotes alone and takes the first active one in pool order, however far away
    // it is; the result is empty if there is no other.
    for (const Ref<Node>& copia : poolBanconote->oggettiPool) {
        if (copia && copia->isActive() && copia != monetaDaEscludere) return copia;
    }
    return {};
}

}  // namespace brenvale::cops_and_robbers

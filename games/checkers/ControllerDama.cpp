/*
 * Runs a match from the empty board to the victory. GeneraPezzi() places the pieces and opens the
 * first turn; IniziaTurno() finds the eligible pieces, and a tap then leads through
 * SelezionaPezzo() to MuoviPezzo(). That either keeps the turn for another capture or passes to
 * FineTurno(), which declares a winner or schedules CambiaTurno(). canTap says whether taps count,
 * statoDelGioco what they mean. Listing a piece's squares also sets its puoMangiare and
 * puoMuoversi, and the turn logic relies on that.
 */
#include "games/checkers/ControllerDama.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/fadeBackground.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"

namespace brenvale::checkers {
namespace {

using enum StatoDelGioco;

// Four squares on each of red's three nearest rows, all with x + y even.
constexpr std::array<Coordinata, ControllerDama::kPezziPerGiocatore> kPartenzaRossa{
    {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {1, 1}, {3, 1}, {5, 1}, {7, 1}, {0, 2}, {2, 2}, {4, 2}, {6, 2}}};

// Seconds.
constexpr float kBackgroundFade = 0.2F;
constexpr float kGlide = 0.4F;
// Longer than kGlide, so a piece has landed before the next turn or the computer's next capture
// begins.
constexpr float kUntilNextTurn = 0.8F;
constexpr float kUntilVictory = 1;
constexpr float kComputerPause = 1;
constexpr float kPunch = 0.15F;

constexpr float kPunchScale = 1.2F;

/// Blue's squares are red's turned half round the board.
Coordinata mirrored(Coordinata square) {
    // For example {2, 0} becomes {5, 7}. The sum x + y stays even, so blue stands on the same
    // colour of square as red.
    return {kLato - 1 - square.x, kLato - 1 - square.y};
}

}  // namespace

void ControllerDama::Avvio() {
    ControllerLivello::Avvio();
    listaPezziEligible.clear();
    controller->MettiUIPunteggioInBasso();
    controller->MettiUIEsciInAlto();
    listaCaselleEvidenziate.clear();
    CreaScacchiera();
    controller->Punto(Giocatore::ROSSO, numeroPezziRossi);
    controller->Punto(Giocatore::BLU, numeroPezziBlu);
}

void ControllerDama::GeneraPezzi() {
    for (const Coordinata square : kPartenzaRossa) GeneraPezzo(*TrovaCasella(square), Giocatore::ROSSO);
    for (const Coordinata square : kPartenzaRossa)
        GeneraPezzo(*TrovaCasella(mirrored(square)), Giocatore::BLU);
    // Counted from the board rather than assumed, since UccidiPezzo() counts down from these to
    // decide the match.
    numeroPezziRossi = static_cast<int>(PrendiPezziGiocatore(Giocatore::ROSSO).size());
    numeroPezziBlu = static_cast<int>(PrendiPezziGiocatore(Giocatore::BLU).size());

    const bool redBegins = GiocaCPU(Giocatore::BLU) || Random::value() > 0.5F;
    // Holds the side that does not begin, because CambiaTurno() flips it before opening the turn.
    // Against the computer red begins; between two players it is an even chance.
    turno = redBegins ? Giocatore::BLU : Giocatore::ROSSO;
    CambiaTurno();
}

void ControllerDama::GeneraPezzo(Casella& casella, Giocatore giocatore) {
    casella.pezzoSopra = poolPezzi->Istanzia(casella.GetPosition())->get<PezzoDama>();
    casella.pezzoSopra->Inizializza(giocatore, *this);
}

void ControllerDama::CambiaTurno() {
    turno = Inverso(turno);
    ColoraSfondo();
    controller->Turno(turno);
    statoDelGioco = Scelta;
    IniziaTurno();
}

void ControllerDama::ColoraSfondo() {
    fadeBackground(node(), telecamera, controller->PrendiColoreGiocatore(turno), kBackgroundFade);
}

// Makes captures compulsory: if any piece of the side can capture, only such pieces become
// eligible. Those that can merely step are taken up when there are none, and they get no marker.
void ControllerDama::IniziaTurno() {
    for (const Ref<PezzoDama>& piece : PrendiTuttiPezzi()) piece->puoMangiare = piece->puoMuoversi = false;
    listaPezziEligible.clear();

    const std::vector<Ref<PezzoDama>> own = PrendiPezziGiocatore(turno);
    for (const Ref<PezzoDama>& piece : own) {
        // Called for the flags it sets; the list of squares is not needed yet.
        PrendiCaselleInCuiPuoMuoversi(*piece);
        if (piece->puoMangiare) listaPezziEligible.push_back(piece);
    }
    if (listaPezziEligible.empty()) {
        for (const Ref<PezzoDama>& piece : own) {
            if (piece->puoMuoversi) listaPezziEligible.push_back(piece);
        }
    }
    for (const Ref<PezzoDama>& piece : listaPezziEligible) {
        if (piece->puoMangiare) piece->SegnaComeObbligatorio();
    }

    canTap = !TurnoCPU();
    if (TurnoCPU())
        VelmoTween::DelayedCall(node(), callback(this, &ControllerDama::MossaCPU), kComputerPause);
}

void ControllerDama::OnTap(const Tocco& tocco) {
    if (!canTap) return;
    // Squares are one unit wide with their lower left corner at their coordinates, so a tap at
    // (3.7, 2.1) means {3, 2}. Without the floor, a cast would turn -0.4 into 0 and accept a tap
    // just off the board.
    Casella* square = TrovaCasella(static_cast<int>(std::floor(tocco.posizioneWorld.x)),
                                   static_cast<int>(std::floor(tocco.posizioneWorld.y)));
    if (square == nullptr) return;
    const bool isLit = std::ranges::count(listaCaselleEvidenziate, square) > 0;

    switch (statoDelGioco) {
        case Scelta: SelezionaPezzo(square->pezzoSopra); break;
        case PedinaInMano:
            if (isLit) {
                MuoviPezzo(pezzoSelezionato, *square);
            } else {
                RimuoviCaselleEvidenziate();
                // A tap on another eligible piece switches the selection; anything else drops back
                // to choosing.
                if (!SelezionaPezzo(square->pezzoSopra)) statoDelGioco = Scelta;
            }
            break;
        case SceltaCatena:
            // Other taps are ignored, as the piece that captured must go on.
            if (isLit) MuoviPezzo(pezzoSelezionato, *square);
            break;
        case Mosso: break;
    }
}

bool ControllerDama::SelezionaPezzo(const Ref<PezzoDama>& pezzoToccato) {
    if (!ControllaSePezzoEligible(pezzoToccato)) return false;
    Play(suonoSelezionato);
    VelmoTween::Punch(pezzoToccato->node(), kPunchScale, 1, kPunch);
    listaCaselleEvidenziate = PrendiCaselleInCuiPuoMuoversi(*pezzoToccato);
    EvidenziaCaselle(listaCaselleEvidenziate);
    pezzoSelezionato = pezzoToccato;
    statoDelGioco = PedinaInMano;
    return true;
}

bool ControllerDama::ControllaSePezzoEligible(const Ref<PezzoDama>& pezzo) const {
    // An empty square hands over a null reference, which is refused here.
    return pezzo && std::ranges::count(listaPezziEligible, pezzo) > 0;
}

void ControllerDama::EvidenziaCaselle(const Caselle& caselle) const {
    for (const Casella* square : caselle) poolEvidenziatori->Istanzia(square->GetPosition());
}

// Hides the markers only; listaCaselleEvidenziate keeps its squares until it is next assigned.
void ControllerDama::RimuoviCaselleEvidenziate() const {
    poolEvidenziatori->DisattivaTutti();
}

void ControllerDama::RimuoviSegnaliniObbligatori() const {
    for (const Ref<PezzoDama>& piece : PrendiTuttiPezzi()) piece->RimuoviSelezioneObbligatoria();
}

// The piece must stand on the board, since its square is used without a null check. The board
// changes at once while the picture glides after it, so the search for further captures already
// sees the new position.
void ControllerDama::MuoviPezzo(const Ref<PezzoDama>& pezzoDaMuovere, Casella& casellaDestinazione) {
    // Held by value: the square that holds the other reference is emptied below.
    const Ref<PezzoDama> piece = pezzoDaMuovere;
    haMangiato = false;
    canTap = false;
    Casella& from = *PrendiCasella(*piece);
    // A plain step covers about 1.41 and gives null; a jump covers about 2.83 and gives the square
    // passed over.
    Casella* jumped = CasellaInMezzo(from, casellaDestinazione);

    Play(suonoMosso, 1, 0, 1, kCanaleMossa, /*waitForComplete=*/false, /*playOnEmptyChannel=*/false);
    if (jumped != nullptr && jumped->IsOccupata()) {
        Play(suonoMangiato, 1, 0, 1, kCanaleMossa, /*waitForComplete=*/false, /*playOnEmptyChannel=*/false);
        UccidiPezzo(*jumped);
        haMangiato = true;
    }

    from.Svuota();
    casellaDestinazione.pezzoSopra = piece;
    VelmoTween::Muovi(piece->node(), casellaDestinazione.GetPosition(), kGlide)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica);
    RimuoviCaselleEvidenziate();
    RimuoviSegnaliniObbligatori();

    listaCaselleEvidenziate = PrendiCaselleInCuiPuoMuoversi(*piece);
    // The flag was just set anew from the landing square, so it now means that the piece can
    // capture again.
    if (haMangiato && piece->puoMangiare) {
        if (TurnoCPU()) {
            VelmoTween::DelayedCall(node(), callback(this, &ControllerDama::MossaCatenaCPU), kUntilNextTurn);
        } else {
            canTap = true;
            EvidenziaCaselle(listaCaselleEvidenziate);
            statoDelGioco = SceltaCatena;
        }
        return;
    }
    const int farRank = IsRosso(piece->giocatore) ? kLato - 1 : 0;
    // Reached only once no further capture is left, so a man crowned by a capture does not go on
    // as a king in the same turn.
    if (!piece->isKing && casellaDestinazione.coordinate.y == farRank) PromuoviPezzo(*piece);
    FineTurno();
}

void ControllerDama::UccidiPezzo(Casella& casella) {
    // Keeps hold of the piece, as emptying the square drops the square's own reference before
    // Muori() is called.
    const Ref<PezzoDama> piece = casella.pezzoSopra;
    int& left = IsRosso(piece->giocatore) ? numeroPezziRossi : numeroPezziBlu;
    controller->Punto(piece->giocatore, --left);
    casella.Svuota();
    piece->Muori();
}

void ControllerDama::PromuoviPezzo(PezzoDama& pezzo) const {
    Play(suonoPromosso);
    pezzo.Promuovi();
}

void ControllerDama::FineTurno() {
    RimuoviSegnaliniObbligatori();
    RimuoviCaselleEvidenziate();
    statoDelGioco = Mosso;

    // The counts come first: a side without pieces has lost, whoever moved.
    if (numeroPezziRossi <= 0) return Vittoria(Giocatore::BLU, kUntilVictory);
    if (numeroPezziBlu <= 0) return Vittoria(Giocatore::ROSSO, kUntilVictory);

    const std::vector<Ref<PezzoDama>> others = PrendiPezziGiocatore(Inverso(turno));
    // One opposing piece that can move is enough to go on. The flags set by this search are
    // cleared again before the next turn is scheduled.
    for (const Ref<PezzoDama>& piece : others) {
        PrendiCaselleInCuiPuoMuoversi(*piece);
        if (!piece->puoMuoversi) continue;
        for (const Ref<PezzoDama>& each : others) each->puoMangiare = each->puoMuoversi = false;
        VelmoTween::DelayedCall(node(), callback(this, &ControllerDama::CambiaTurno), kUntilNextTurn);
        return;
    }
    // No opposing piece can move, so the side that just moved wins.
    Vittoria(turno, kUntilVictory);
}

}  // namespace brenvale::checkers

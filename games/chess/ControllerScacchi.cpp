/*
 * Runs a chess match from the line-up to the win. A tap picks a piece and lights its squares, and
 * a second tap on a lit square starts the move. The rest follows on timers: the board changes
 * after 0.1 s, the checks come 0.5 s later, and then either the turn passes or the victory is
 * called. Taps stay blocked from the start of a move until CambiaTurno. The match ends when a king
 * is taken, not at checkmate.
 */
#include "games/chess/ControllerScacchi.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/fadeBackground.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::chess {
namespace {

using enum PezzoScacchi::TipoPezzo;

// The first number is the file, so the list's order only decides who is placed first: the king
// comes before the queen but stands to her right.
constexpr std::array<std::pair<int, PezzoScacchi::TipoPezzo>, kLato> kBackRank{
    {{0, Torre}, {1, Cavallo}, {2, Alfiere}, {4, Re}, {3, Regina}, {5, Alfiere}, {6, Cavallo}, {7, Torre}}};

// Seconds.
constexpr float kBackgroundFade = 0.2F;
constexpr float kComputerPause = 1;
constexpr float kUntilBoardChanges = 0.1F;
constexpr float kGlide = 0.3F;
// Counted from the board change, so the checks run 0.6 s after the move began, when the 0.3 s
// glide is over.
constexpr float kUntilChecks = 0.5F;
constexpr float kUntilVictory = 1;
constexpr float kTremoloFade = 1;

constexpr float kSelectionVolume = 0.5F;
constexpr float kTremoloVolume = 0.5F;
constexpr float kMovePitchSpread = 0.1F;

Tween& glide(const PezzoScacchi& piece, const Casella& target) {
    return VelmoTween::Muovi(piece.node(), target.coordinate.Centro(), kGlide)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica);
}

// Changes only the links between piece and square; the picture is moved by glide.
void place(PezzoScacchi& piece, Casella& target) {
    piece.casella->pezzoSopra = {};
    piece.casella = &target;
    target.pezzoSopra = piece;
}

}  // namespace

void ControllerScacchi::Avvio() {
    ControllerLivello::Avvio();
    controller->MettiUIPunteggioInBasso();
    controller->MettiUIEsciInAlto();
    CreaScacchiera();
    controller->Punto(Giocatore::ROSSO, numeroPezziRossi);
    controller->Punto(Giocatore::BLU, numeroPezziBlu);
}

void ControllerScacchi::GeneraPezzi() {
    Schiera(Giocatore::ROSSO);
    Schiera(Giocatore::BLU);
    const bool redBegins = CPU || Random::value() > 0.5F;
    // Set to the side that does not begin, because CambiaTurno flips it. Against the computer it
    // goes from blue to red, so the person opens.
    turno = redBegins ? Giocatore::BLU : Giocatore::ROSSO;
    CambiaTurno();
}

void ControllerScacchi::Schiera(Giocatore giocatore) {
    const int backRank = IsRosso(giocatore) ? 0 : kLato - 1;
    const int pawnRank = IsRosso(giocatore) ? 1 : kLato - 2;
    for (const auto& [x, type] : kBackRank) GeneraPezzo(*TrovaCasella(x, backRank), type, giocatore);
    for (int x = 0; x < kLato; ++x) GeneraPezzo(*TrovaCasella(x, pawnRank), Pedone, giocatore);
}

void ControllerScacchi::GeneraPezzo(Casella& casella, TipoPezzo tipoPezzo, Giocatore giocatore) {
    casella.pezzoSopra = poolPezzi->Istanzia(casella.coordinate.Centro())->get<PezzoScacchi>();
    casella.pezzoSopra->Inizializza(tipoPezzo, giocatore, casella, *this);
}

void ControllerScacchi::CambiaTurno() {
    turno = Inverso(turno);
    ColoraSfondo();
    controller->Turno(turno);
    // Against the computer the pieces are not turned, as only one person looks at the board.
    if (!CPU) GiraPezzi(turno);
    // Two people can always tap here; against the computer only red can, and blue's move is called
    // a second later.
    canTap = !CPU || IsRosso(turno);
    if (!canTap)
        VelmoTween::DelayedCall(node(), callback(this, &ControllerScacchi::MossaCPU), kComputerPause);
}

void ControllerScacchi::ColoraSfondo() {
    fadeBackground(node(), telecamera, controller->PrendiColoreGiocatore(turno), kBackgroundFade);
}

void ControllerScacchi::GiraPezzi(Giocatore direzioneGiocatore) {
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        for (const Ref<PezzoScacchi> piece : PrendiPezziViviGiocatore(side)) piece->Gira(direzioneGiocatore);
    }
}

void ControllerScacchi::OnTap(const Tocco& tocco) {
    if (!canTap) return;
    // A plain cast would round -0.4 up to 0 and take a tap beside the board for the first file;
    // floor gives -1.
    Casella* square = TrovaCasella(static_cast<int>(std::floor(tocco.posizioneWorld.x)),
                                   static_cast<int>(std::floor(tocco.posizioneWorld.y)));
    if (square == nullptr) return;

    // Lit squares come first, since one may hold a rival to be taken. A rival that is not lit, or
    // the piece already in hand, falls through and changes nothing.
    if (pedinaInMano && std::ranges::count(listaCaselleEvidenziate, square) > 0) {
        MuoviPezzoSelezionato(*square);
    } else if (square->IsLibera()) {
        if (pedinaInMano) DeselezionaPedina();
    } else if (square->pezzoSopra->giocatore == turno && square->pezzoSopra != pezzoSelezionato) {
        if (pedinaInMano) DeselezionaPedina();
        SelezionaPedina(*square);
    }
}

void ControllerScacchi::SelezionaPedina(const Casella& casellaToccata) {
    Play(suonoSelezionato, 1, 0, kSelectionVolume);
    pedinaInMano = true;
    // pezzoMosso outlives the selection: DeselezionaPedina clears pezzoSelezionato when the move
    // starts, but MossaFinita still needs the piece.
    pezzoSelezionato = pezzoMosso = casellaToccata.pezzoSopra;
    pezzoSelezionato->spriteRenderer->setOrder(PezzoScacchi::kOrdineInMano);
    VelmoTween::Punch(pezzoSelezionato->node());
    listaCaselleEvidenziate = pezzoSelezionato->TrovaCaselleDovePossoMuovermi(/*attacco=*/false);
    EvidenziaCaselle(listaCaselleEvidenziate);
}

// The list of lit squares keeps its old content, so OnTap and ChessmanLook test pedinaInMano
// before they search it.
void ControllerScacchi::DeselezionaPedina() {
    pezzoSelezionato->spriteRenderer->setOrder(PezzoScacchi::kOrdineARiposo);
    pedinaInMano = false;
    pezzoSelezionato = {};
    RimuoviCaselleEvidenziate();
}

void ControllerScacchi::EvidenziaCaselle(const Caselle& caselle) const {
    for (const Casella* square : caselle) poolEvidenziatori->Istanzia(square->coordinate.Centro());
}

void ControllerScacchi::RimuoviCaselleEvidenziate() const {
    poolEvidenziatori->DisattivaTutti();
}

void ControllerScacchi::MuoviPezzoSelezionato(Casella& casella) {
    avvertimentoScacco->stop();
    VelmoTween::Audio(audioTremolo, 0, kTremoloFade);

    // Held by reference because the deselection below empties pezzoSelezionato.
    PezzoScacchi& piece = *pezzoSelezionato;
    UltimoPezzoMosso(piece.giocatore) = piece;
    casellaDestinazione = &casella;
    canTap = false;
    // The piece is still linked to its old square here, so the distance is that of this move. A
    // pawn going from y 1 to y 3 sets the flag, and its next move clears it.
    if (piece.tipoPezzo == Pedone)
        piece.avanzatoDiDueCase =
            !piece.avanzatoDiDueCase && GetDistanzaCaselle(piece.casella, &casella, Asse::Y) >= 2;
    piece.maiMosso = false;

    VelmoTween::DelayedCall(node(), callback(this, &ControllerScacchi::MossaFinita), kUntilBoardChanges);
    glide(piece, casella).SetOnComplete(this, &ControllerScacchi::AnimazioneFinita);
    DeselezionaPedina();
}

void ControllerScacchi::AnimazioneFinita() const {
    Play(suonoMosso, 1, kMovePitchSpread);
}

// The order matters. Cattura needs the target's occupant, the en passant mark and the mover's old
// square; Arrocca needs the castling marks. Only then are the marks cleared and the piece placed,
// and the promotion test reads its new square.
void ControllerScacchi::MossaFinita() {
    Cattura();
    SvuotaCaselleEnPassant();
    Arrocca();
    SvuotaCaselleArrocco();
    place(*pezzoMosso, *casellaDestinazione);
    if (pezzoMosso->tipoPezzo == Pedone && IsOnTraversaAvversaria(*pezzoMosso, turno)) pezzoMosso->Promuovi();
    VelmoTween::DelayedCall(node(), callback(this, &ControllerScacchi::ControlliDopoLaMossa), kUntilChecks);
}

void ControllerScacchi::Cattura() {
    const Casella& target = *casellaDestinazione;
    if (!target.IsLibera()) {
        if (target.pezzoSopra->giocatore != turno) target.pezzoSopra->Muori();
        return;
    }
    // En passant is a pawn's sideways move to an empty marked square. For a red pawn going from e5
    // to d6 the victim is on d5, so that square must be emptied here; place would not touch it.
    const bool isPawnTaking =
        pezzoMosso->tipoPezzo == Pedone && GetDistanzaCaselle(pezzoMosso->casella, &target, Asse::X) > 0;
    const Ref<PezzoScacchi> passed = UltimoPezzoMosso(Inverso(turno));
    if (!target.enPassant || !isPawnTaking || !passed) return;
    passed->casella->pezzoSopra = {};
    passed->Muori();
}

void ControllerScacchi::Arrocca() const {
    const Casella& target = *casellaDestinazione;
    if (!target.arrocco || !target.torreArrocco || pezzoMosso->tipoPezzo != Re) return;
    // The target is the king's square and carries the rook and its destination. The king itself is
    // placed afterwards by MossaFinita.
    place(*target.torreArrocco, *target.casellaDoveLaTorreDeveAndareDopoArrocco);
    glide(*target.torreArrocco, *target.casellaDoveLaTorreDeveAndareDopoArrocco);
}

void ControllerScacchi::ControlliDopoLaMossa() {
    // Runs before the turn passes, so turno is still the side that moved and the king in question
    // is its rival's.
    AvvertiDelloScacco();
    if (IsReVivo(Giocatore::ROSSO) && IsReVivo(Giocatore::BLU)) return CambiaTurno();
    // One king is gone by now, so if red's lives, blue's was taken.
    const Giocatore winner = IsReVivo(Giocatore::ROSSO) ? Giocatore::ROSSO : Giocatore::BLU;
    VelmoTween::DelayedCall(node(), callback(this, &ControllerScacchi::Vittoria, winner, 0.F), kUntilVictory);
}

void ControllerScacchi::AvvertiDelloScacco() {
    const Casella* king = PrendiCasellaRe(Inverso(turno));
    if (!IsCasellaSottoAttacco(king, turno)) return;
    // ChessmanLook compares this x and y with a piece's own to find the king that should look
    // afraid, so the effect must sit exactly on it.
    avvertimentoScacco->node().setPosition({king->pezzoSopra->node().position().xy(), -1});
    avvertimentoScacco->play();
    // The tremolo goes on until the next move fades it out.
    VelmoTween::Audio(audioTremolo, kTremoloVolume, kTremoloFade);
}

}  // namespace brenvale::chess

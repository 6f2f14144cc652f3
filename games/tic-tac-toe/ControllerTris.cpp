/*
 * Runs the match as a chain of delayed calls. Avvio builds the cells and the lines that point into
 * them, and Inizia draws who starts. A finger's move comes through Tocca and the computer's
 * through TurnoCPU; both end in RiempiCella, which places the mark and then declares a win, clears
 * a full grid or passes the turn. canTap is the gate between moves: it closes as a mark is placed
 * and opens again when a delayed call starts a finger's turn.
 */
#include "games/tic-tac-toe/ControllerTris.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/spin.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace brenvale::tic_tac_toe {
namespace {

// Seconds.
constexpr float kFirstFade = 0.5F;
constexpr float kTurnFade = 0.3F;
constexpr float kUntilTurnFade = 0.3F;
constexpr float kUntilTurnMarker = 0.3F;
constexpr float kUntilVictory = 1;
constexpr float kUntilClearing = 0.5F;
constexpr float kClearing = 1;
// Must be longer than kUntilClearing, so that the next turn finds empty cells. The spin ends at
// 0.5 + 1 = 1.5 seconds; with tempoAttesa at 1 the turn opens at 1.1 + 1 = 2.1.
constexpr float kUntilTurnAfterClearing = 1.1F;

/// The plus of the X art is turned this far about the view axis to make an X.
constexpr float kXTurnDegrees = 45;
constexpr float kFullTurnDegrees = 360;

constexpr float kMarkVolume = 0.5F;
constexpr float kRedMarkPitch = 1;
constexpr float kBlueMarkPitch = 1.2F;
/// The channel that a mark takes when none is idle.
constexpr int kMarkChannel = 3;

}  // namespace

// Keeps pointers into the controller's griglia, which must be filled before a line is built and
// must not reallocate while lines exist.
ControllerTris::Tripletta::Tripletta(ControllerTris& controller, int indiceTripletta,
                                     std::array<int, 3> indiciCelle)
    : controllerLivello(&controller), indice(indiceTripletta) {
    for (std::size_t i = 0; i < celle.size(); ++i)
        celle[i] = &controller.griglia.at(static_cast<std::size_t>(indiciCelle[i]));
}

bool ControllerTris::Tripletta::IsVinto(Giocatore giocatore) const {
    return std::ranges::all_of(
        celle, [segno = SegnoDi(giocatore)](const Cella* cella) { return cella->contenuto == segno; });
}

int ControllerTris::Tripletta::PuoVincere(Giocatore giocatore) const {
    return CellaMancante(SegnoDi(giocatore));
}

int ControllerTris::Tripletta::PuoBloccare(Giocatore giocatore) const {
    return CellaMancante(SegnoDi(Inverso(giocatore)));
}

int ControllerTris::Tripletta::CellaMancante(TipoTris segno) const {
    const auto held =
        std::ranges::count_if(celle, [segno](const Cella* cella) { return cella->contenuto == segno; });
    const auto empty =
        std::ranges::find_if(celle, [](const Cella* cella) { return cella->contenuto == TipoTris::VUOTO; });
    return held == 2 && empty != celle.end() ? (*empty)->indiceCella : -1;
}

void ControllerTris::Avvio() {
    ControllerLivello::Avvio();
    telecamera = Camera::main();
    griglia.clear();
    griglia.reserve(kNumeroCelle);
    for (int indice = 0; indice < kNumeroCelle; ++indice) griglia.emplace_back(indice);
    // Rebuilt after the cells, as the old lines point at cells that are gone.
    tripletteDaControllare.clear();
    for (int indice = 0; indice < kNumeroTriplette; ++indice)
        tripletteDaControllare.emplace_back(*this, indice, kLinee.at(static_cast<std::size_t>(indice)));
}

void ControllerTris::Inizializza() {
    ControllerLivello::Inizializza();
    Inizia();
}

void ControllerTris::Inizia() {
    turno = Random::value() < 0.5F ? Giocatore::ROSSO : Giocatore::BLU;
    // Stops an earlier fade, or two would set the background at once.
    VelmoTween::Cancella(tweenColore);
    tweenColore = VelmoTween::Colore(node(), telecamera->background(),
                                     controller->PrendiColoreGiocatore(turno), kFirstFade);
    tweenColore->SetOnUpdate([camera = telecamera](Color now) { camera->setBackground(now); });
    if (GiocaCPU(turno)) {
        VelmoTween::DelayedCall(node(), callback(this, &ControllerTris::TurnoCPU), tempoAttesa);
    } else {
        // The first turn opens to a finger at once; later ones wait for tempoAttesa.
        canTap = true;
    }
    MostraTurno();
}

void ControllerTris::Tocca(int numeroCella) {
    if (vinto || !canTap || GiocaCPU(turno)) return;
    RiempiCella(numeroCella, SegnoDi(turno));
}

// The mark must be that of the side in turno, because the win is checked and awarded for turno and
// not for the mark. A filled cell returns before canTap closes, so a tap on it does not cost the
// turn.
void ControllerTris::RiempiCella(int numeroCella, TipoTris tipoTris) {
    Cella& cella = griglia.at(static_cast<std::size_t>(numeroCella));
    if (cella.contenuto != TipoTris::VUOTO) return;
    canTap = false;
    cella.contenuto = tipoTris;

    const bool isX = tipoTris == TipoTris::X;
    const Quat turn = isX ? Quat::fromEuler(0, 0, kXTurnDegrees) : Quat::identity();
    const Node& model = *(isX ? pool_X : pool_O)->modello;
    // The parent lies inside the grid, so the marks turn with it when it is cleared.
    Node& mark = model.copy(posizioniGriglia.at(static_cast<std::size_t>(numeroCella))->position(), turn,
                            containerSegni);
    // The mark's body is set to spring in on being enabled, so this also starts its landing.
    mark.setActive(true);
    listaSegni.emplace_back(mark);
    Play(suonoSegno, isX ? kRedMarkPitch : kBlueMarkPitch, 0, kMarkVolume, kMarkChannel);

    // The win comes before the full grid: a ninth mark that completes a line wins instead of
    // clearing the board.
    if (const int line = ControllaSeVinto(turno); line >= 0) {
        VittoriaTris(turno, tripletteDaControllare.at(static_cast<std::size_t>(line)));
    } else if (IsGrigliaPiena()) {
        Resetta();
    } else {
        CambiaTurno();
    }
}

// turno stays with the winner, which PlayerLook relies on to tell who leaps and who sinks. No
// further turn is scheduled.
void ControllerTris::VittoriaTris(Giocatore giocatore, const Tripletta& triplettaVittoria) {
    Play(suonoRigaBianca);
    TransizioneExtensionMethod::Appari(righeBianche.at(static_cast<std::size_t>(triplettaVittoria.indice)));
    Vittoria(giocatore, kUntilVictory);
}

void ControllerTris::CambiaTurno() {
    VelmoTween::Cancella(tweenColore);
    const Giocatore old = turno;
    turno = Inverso(turno);
    tweenColore = VelmoTween::Colore(node(), controller->PrendiColoreGiocatore(old),
                                     controller->PrendiColoreGiocatore(turno), kTurnFade);
    tweenColore->SetDelay(kUntilTurnFade).SetOnUpdate([camera = telecamera](Color now) {
        camera->setBackground(now);
    });
    // Reads turno, so it must follow the switch above.
    ProgrammaTurno();
    VelmoTween::DelayedCall(node(), callback(this, &ControllerTris::MostraTurno), kUntilTurnMarker);
}

void ControllerTris::ProgrammaTurno() {
    const Action open = GiocaCPU(turno) ? callback(this, &ControllerTris::TurnoCPU)
                                        : callback(this, &ControllerTris::ApriTocchi);
    VelmoTween::DelayedCall(node(), open, tempoAttesa);
}

void ControllerTris::MostraTurno() const {
    controller->Turno(turno);
}

// Here turno is still the side that filled the grid; the delayed CambiaTurno passes the move to
// the other.
void ControllerTris::Resetta() {
    canTap = false;
    spin(trisTransform, kFullTurnDegrees, kClearing)->SetDelay(kUntilClearing);
    for (const Ref<Node>& mark : listaSegni) {
        VelmoTween::Scala(mark, 0, kClearing)->SetDelay(kUntilClearing).SetOnComplete(this, [this, mark] {
            if (!mark) return;
            mark->setActive(false);
            mark->setLocalScale(Vec3::one());
            // Removes just this mark, so one placed before the shrinking ends stays in the list.
            std::erase(listaSegni, mark);
            mark->destroy();
        });
    }
    VelmoTween::DelayedCall(node(), callback(this, &ControllerTris::SvuotaCelle), kUntilClearing);
    for (const Ref<Node>& line : righeBianche) TransizioneExtensionMethod::Scompari(line);
    VelmoTween::DelayedCall(node(), callback(this, &ControllerTris::CambiaTurno), kUntilTurnAfterClearing);
}

// Empties the cells in place, since the lines hold pointers to them.
void ControllerTris::SvuotaCelle() {
    for (Cella& cella : griglia) cella.contenuto = TipoTris::VUOTO;
}

// Must run on blue's turn, as it plays O. It looks at the lines with a chance equal to the
// threshold: at 0.7, about seven times in ten. Otherwise it plays at random.
void ControllerTris::TurnoCPU() {
    canTap = false;
    const float v = Random::value();
    const Vec2 range = PrendiIntervalloDifficolta();
    const float threshold = Random::range(range.x, range.y);
    int cell = -1;
    if (v < threshold) {
        for (const Tripletta& line : tripletteDaControllare) {
            if (cell < 0) cell = line.PuoVincere(Giocatore::BLU);
        }
        // Blocking comes second: with O in 0 and 1, X in 3 and 4, and both 2 and 5 empty, it takes
        // 2 and wins.
        for (const Tripletta& line : tripletteDaControllare) {
            if (cell < 0) cell = line.PuoBloccare(Giocatore::BLU);
        }
    }
    if (cell < 0) cell = CellaVuotaACaso();
    RiempiCella(cell, TipoTris::O);
}

int ControllerTris::CellaVuotaACaso() const {
    // Only called while a cell is empty: a turn never opens on a full grid.
    int cell = 0;
    // Draws again until it hits an empty cell, about nine draws on average when one is left.
    do {
        cell = Random::range(0, kNumeroCelle);
    } while (griglia.at(static_cast<std::size_t>(cell)).contenuto != TipoTris::VUOTO);
    return cell;
}

// One mark can complete two lines, but only the first counts: filling 4 to finish both diagonals
// gives 6, so a single white line appears.
int ControllerTris::ControllaSeVinto(Giocatore giocatore) const {
    const auto won = std::ranges::find_if(
        tripletteDaControllare, [giocatore](const Tripletta& line) { return line.IsVinto(giocatore); });
    return won != tripletteDaControllare.end() ? won->indice : -1;
}

bool ControllerTris::IsGrigliaPiena() const {
    return std::ranges::none_of(griglia,
                                [](const Cella& cella) { return cella.contenuto == TipoTris::VUOTO; });
}

}  // namespace brenvale::tic_tac_toe

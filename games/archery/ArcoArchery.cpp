/*
 * Runs one bow, for a player's finger or for the computer. RiempiFaretra fills the quiver, and
 * SpawnaFreccia moves an arrow from there to the bow after a wait. Touches or TurnoCPU then turn
 * the bow, and both shoot through LanciaFreccia, which starts the next nocking while arrows
 * remain. frecciaIncoccata links these steps: it is null whenever there is nothing to shoot.
 */
#include "games/archery/ArcoArchery.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "games/archery/FrecciaArchery.h"
#include "games/archery/SchemaArchery.h"

namespace brenvale::archery {
namespace {

/// Real seconds between the last arrow standing in the quiver and the first being nocked.
constexpr float kAttesaFaretraPiena = 0.3F;
constexpr float kSecondiRitornoCorda = 0.1F;
constexpr float kVariazionePitchCordaVuota = 0.1F;
constexpr float kVolumeCordaVuota = 0.3F;
/// Seconds of pause that the weakest computer adds after a shot, on top of tempoCooldownCPU.
constexpr float kPausaCPUMinima = 1;
constexpr float kPausaCPUMassima = 4;
/// World units of aim error that the weakest computer may add after a shot.
constexpr float kIncertezzaMassima = 6;

void ImpostaY(Node& oggetto, float y) {
    Vec3 posizione = oggetto.localPosition();
    posizione.y = y;
    oggetto.setLocalPosition(posizione);
}

}  // namespace

void ArcoArchery::onFirstFrame() {
    // The string's resting height, from which OnKeep measures the pull and to which TornaCorda
    // returns.
    coordinataInizialeCordaCentrale = ancoraCordaCentrale->localPosition().y;
    coordinataInizialeFreccia = 0.1F;
    if (const Ref<FrecciaArchery> modello = poolFrecce->modello->get<FrecciaArchery>())
        modello->giocatore = giocatore;
    poolFrecceFaretra->Inizializza();
    poolFrecce->Inizializza(callback(this, &ArcoArchery::PoolInizializzato));
}

// With the touch area off, TurnoCPU is left to aim and shoot from onFrame.
void ArcoArchery::ImpostaCPU() {
    CPU = true;
    triggerTouchable->node().setActive(false);
}

void ArcoArchery::ImpostaGiocatore() const {
    const Color colore = Controller::Instance()->PrendiColoreGiocatore(giocatore);
    spriteDestro->setColor(colore);
    spriteSinistro->setColor(colore);
    faretra->setColor(colore);
}

Quat ArcoArchery::RotazioneGiocatore(Giocatore giocatore) {
    return Quat::lookRotation(Vec3::forward(), IsRosso(giocatore) ? Vec3::up() : Vec3::down());
}

// Filling.

void ArcoArchery::RiempiFaretra(Action callback) {
    // A call made during a filling is dropped, and its callback is not run.
    if (isRiempendoFaretra) return;
    startRoutine(RoutineRiempiFaretra(std::move(callback)));
}

Routine ArcoArchery::RoutineRiempiFaretra(Action callback) {
    isRiempendoFaretra = true;
    listaFrecceFaretra.clear();
    // A lone arrow has no spacing to work out: the step below would divide by zero.
    if (munizioni == 1) {
        const Ref<Node> freccia =
            poolFrecceFaretra->Instantiate(containerFrecceFaretra->position(), RotazioneGiocatore(giocatore));
        if (freccia) listaFrecceFaretra.push_back(freccia);
    } else {
        // Five arrows give a step of 0.25, so t runs 0, 0.25, 0.5, 0.75, 1 and both end places are
        // used.
        const float passo = 1.F / static_cast<float>(munizioni - 1);
        for (int i = 0; i < munizioni; ++i) {
            const float t = passo * static_cast<float>(i);
            const Vec3 posizione =
                lerp(posizionePrimaFreccia->position(), posizioneUltimaFreccia->position(), t);
            const Quat rotazione =
                slerp(posizionePrimaFreccia->rotation(), posizioneUltimaFreccia->rotation(), t);
            if (const Ref<Node> freccia = poolFrecceFaretra->Instantiate(posizione, rotazione)) {
                listaFrecceFaretra.push_back(freccia);
                TransizioneExtensionMethod::Appari(freccia);
            }
            // Places one arrow a frame, so that they appear one after another.
            co_await nextFrame();
        }
    }
    co_await realSeconds(kAttesaFaretraPiena);
    if (callback) callback();
    timerCooldownCPU = tempoCooldownCPU;
    isRiempendoFaretra = false;
}

void ArcoArchery::SvuotaFaretra() {
    for (const Ref<Node>& freccia : listaFrecceFaretra) TransizioneExtensionMethod::Scompari(freccia);
    listaFrecceFaretra.clear();
    if (frecciaIncoccata) TransizioneExtensionMethod::Scompari(frecciaIncoccata->node());
    frecciaIncoccata = nullptr;
    // An arrow nocked after this would stay on the bow, out of its pool's reach, through the next pattern.
    spawnaFreccia_.stop();
    // The stopped routine can't reach its own last line, and a flag left set would make
    // SpawnaFreccia refuse every later call.
    isSpawnandoFreccia = false;
}

// Nocking.

void ArcoArchery::SpawnaFreccia() {
    if (isSpawnandoFreccia) return;
    AvviaSpawnaFreccia();
}

// Keeps the routine's handle so that SvuotaFaretra can stop it during its wait.
void ArcoArchery::AvviaSpawnaFreccia() {
    spawnaFreccia_ = startRoutine(RoutineSpawnaFreccia());
}

// The quiver loses its last arrow before the wait and the bow gains one after it. munizioni stays
// the same here, since an arrow is counted only when it is shot.
Routine ArcoArchery::RoutineSpawnaFreccia() {
    isSpawnandoFreccia = true;
    if (!listaFrecceFaretra.empty()) {
        TransizioneExtensionMethod::Scompari(listaFrecceFaretra.back());
        listaFrecceFaretra.pop_back();
    }
    co_await realSeconds(secondiCooldown);
    if (const Ref<Node> freccia = poolFrecce->Istanzia(arco->position())) {
        frecciaIncoccata = freccia->get<FrecciaArchery>();
        frecciaIncoccata->ImpostaDirezione(arco->up());
        // As a child of the bow, the arrow turns with it until LanciaFreccia hands it back to the
        // pool's node.
        freccia->setParent(arco);
    }
    isSpawnandoFreccia = false;
}

// Every frame.

void ArcoArchery::onFrame() {
    if (frecciaIncoccata) frecciaIncoccata->ImpostaDirezione(arco->up());
    if (CPU) TurnoCPU();
}

void ArcoArchery::onLateFrame() {
    corda->setPointCount(3);
    corda->setPoint(0, ancoraCordaSinistra->position());
    corda->setPoint(1, ancoraCordaCentrale->position());
    corda->setPoint(2, ancoraCordaDestra->position());
}

bool ArcoArchery::IsInGioco() const {
    return controller->canTap && !controller->isCambiandoSchema;
}

// Covers a share of the remaining angle each frame: at 60 frames a second, a rapidita of 6 closes
// a tenth of it. A zero aim has no direction, so the bow stays as it is.
void ArcoArchery::GiraVerso(Vec3 mira, float rapidita) const {
    if (mira.xy() == Vec2::zero()) return;
    const Quat meta = Quat::lookRotation(Vec3::forward(), mira);
    arco->setRotation(slerp(arco->rotation(), meta, Time::delta() * rapidita));
}

// The bow follows the active target even while the cooldown runs or no arrow is nocked. A shot
// also needs the ray along the aim to hit something in mascheraRaggioCPU.
void ArcoArchery::TurnoCPU() {
    if (!IsInGioco() || !controller->schemaAttivo) return;
    const Ref<Node> bersaglio = controller->schemaAttivo->PrendiBersaglioAttivo();
    if (!bersaglio) return;
    if (timerCooldownCPU > 0) timerCooldownCPU -= Time::delta();

    const Vec3 d = bersaglio->position() - arco->position();
    const Vec3 mira{d.x + incertezza, d.y, d.z};
    GiraVerso(mira, velocitaLerpRotazione);

    if (!frecciaIncoccata) return;
    const Hit2D colpo =
        Physics2D::raycast(arco->position().xy(), mira.xy(), Physics2D::kUnlimited, mascheraRaggioCPU);
    if (!colpo || timerCooldownCPU > 0 || munizioni < 1) return;
    LanciaFreccia();
    const float debolezza = controller->difficoltaCalcolataInversa;
    // A weakness of 0.5 adds 0.5 to 2 seconds of pause and up to 3 units of sideways error; a
    // weakness of 0 adds neither.
    timerCooldownCPU = tempoCooldownCPU + debolezza * Random::range(kPausaCPUMinima, kPausaCPUMassima);
    incertezza = debolezza * Random::range(0.F, kIncertezzaMassima);
}

// Fingers.

void ArcoArchery::OnPress(const Tocco& tocco) {
    if (!IsInGioco() || isDitoDown) return;
    isDitoDown = true;
    fingerId = tocco.fingerId;
    // A string still springing back would otherwise pull against the finger.
    if (tweenRitornoCorda) VelmoTween::Cancella(tweenRitornoCorda);
    // Kept in the bow's own coordinates, so the starting point turns with the bow and the pull is
    // measured along it.
    posizioneToccoIniziale->setLocalPosition(arco->toLocal(tocco.posizioneWorld));
}

void ArcoArchery::OnKeep(const Tocco& tocco) {
    if (!IsInGioco() || !isDitoDown || tocco.fingerId != fingerId) return;
    const Vec3 v = tocco.posizioneWorld - centro->position();
    const bool versoAvanti = IsRosso(giocatore) ? v.y > 0 : v.y < 0;
    // The bow points away from a finger behind it. With the finger in front only x flips, so the
    // bow can't turn backwards: for red, offsets of (1, -2) and (1, 2) both aim at (-1, 2).
    const Vec3 mira = versoAvanti ? Vec3{-v.x, v.y, v.z} : Vec3{-v.x, -v.y, -v.z};
    GiraVerso(mira, lerpRotazione);

    // Read after the bow has turned, as toLocal depends on its rotation. A pull of 1.5 with a
    // sensitivity of 0.5 gives a draw of 0.75; pushing forwards gives a negative pull, which is
    // held at 0.
    const float tirato = posizioneToccoIniziale->localPosition().y - arco->toLocal(tocco.posizioneWorld).y;
    caricamento = clamp(tirato * sensibilitaCaricamento, 0.F, 1.F);
    ImpostaY(*ancoraCordaCentrale, coordinataInizialeCordaCentrale - caricamento * tensioneMassimaCorda);
    if (frecciaIncoccata)
        ImpostaY(frecciaIncoccata->node(), coordinataInizialeFreccia - caricamento * tensioneMassimaCorda);
}

void ArcoArchery::OnRelease(const Tocco& tocco) {
    if (!controller->canTap || !isDitoDown || tocco.fingerId != fingerId) return;
    LanciaFreccia();
    isDitoDown = false;
}

// Lets the string go without a shot. It doesn't ask whether play is on, so a cancelled touch frees
// the bow even between turns.
void ArcoArchery::OnCancel(const Tocco& tocco) {
    if (!isDitoDown || tocco.fingerId != fingerId) return;
    isDitoDown = false;
    TornaCorda();
}

// Shooting.

void ArcoArchery::TornaCorda() {
    caricamento = 0;
    tweenRitornoCorda =
        VelmoTween::MuoviY(ancoraCordaCentrale, coordinataInizialeCordaCentrale, kSecondiRitornoCorda);
    tweenRitornoCorda->SetCurvaAnimazione(CurvaAnimazione::BackOut()).SetLocalCoordinate();
}

// The arrow leaves at velocitaThrow however far the string was drawn. With nothing nocked, only
// the string sounds and no ammunition is spent.
void ArcoArchery::LanciaFreccia() {
    TornaCorda();
    if (!frecciaIncoccata) {
        Play(suonoCordaVuota, 1, kVariazionePitchCordaVuota, kVolumeCordaVuota);
        return;
    }
    Play(suonoFrecciaLanciata);
    --munizioni;
    // Off the bow before it flies, or later turns of the bow would carry it along.
    frecciaIncoccata->node().setParent(poolFrecce->node());
    frecciaIncoccata->Lancia(velocitaThrow);
    // Cleared so that onFrame stops steering the arrow in flight and a second release can't shoot
    // it again.
    frecciaIncoccata = nullptr;
    if (munizioni > 0 && node().isActiveInScene()) AvviaSpawnaFreccia();
}

void ArcoArchery::FrecciaConclusa() const {
    controller->FrecciaLanciata();
}

void ArcoArchery::LasciaTouchable() const {
    triggerTouchable->CancellaTuttiTocchi();
}

}  // namespace brenvale::archery

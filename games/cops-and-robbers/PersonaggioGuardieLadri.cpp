/*
 * Gives a character its role and works out what its contacts mean in that role. ImpostaPersonaggio
 * sets the looks, the speeds and the starting place, and clears the two light flags. From then on
 * the shadow and beam triggers keep those flags and choose between Scoperto and Nascosto, which
 * write a thief's push and top speed into the runner. Catches and pick-ups are handled on the
 * thief's side alone and passed to the controller, while a guard ignores its contacts.
 */
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/layout.h"

namespace brenvale::cops_and_robbers {
namespace {

/// A lit thief keeps this share of its push and its top speed.
constexpr float kLitSpeedShare = 0.4F;
constexpr float kTrembleVolume = 0.2F;
constexpr float kTrembleInSeconds = 1;
constexpr float kTrembleOutSeconds = 0.75F;
constexpr int kCoinPoints = 1;
constexpr int kBanknotePoints = 3;
constexpr float kCatchBurstSize = 1;
constexpr int kCatchBurstOrder = 201;
/// The thief's arm turns over to hold the bag behind; the guard's holds the torch ahead.
constexpr Vec3 kThiefArm{180, 0, 0};
constexpr Vec3 kGuardArm{0, 0, 0};
/// The hat's place on the head: a thief's cap sits on top, a guard's peak pokes ahead.
constexpr Vec3 kThiefHat{0, 0.06F, 0};
constexpr Vec3 kGuardHat{0, 2.65F, 0};
/// The scale of what the role carries, and the seconds it takes to get there.
constexpr float kCarried = 1.4F;
constexpr float kCarrySeconds = 0.1F;

}  // namespace

// Besides freezing or freeing this character it writes the controller's canTap, which is not kept
// per character, so the last call decides it. The runner's body must already be set. Velocity is
// cleared both ways, so no motion from before carries over.
void PersonaggioGuardieLadri::SetCanTap(bool valore) {
    controller->canTap = valore;
    personaggio->setEnabled(valore);
    if (const Ref<Collider2D> collisore = node().get<Collider2D>()) collisore->setEnabled(valore);
    Body2D& body = *personaggio->body;
    body.setKinematic(!valore);
    body.setVelocity({});
    personaggio->isRunning = false;
}

void PersonaggioGuardieLadri::onFirstFrame() {
    SetCanTap(false);
    // Both places must be saved before ImpostaPersonaggio, which moves the node to
    // posizioneIniziale.
    posizioneIniziale = node().position();
    posizioneInizialeFascioLuce = fascioLuce->localPosition();
    ImpostaPersonaggio(ruolo);
}

void PersonaggioGuardieLadri::onFrame() {
    // Pins the beam to its saved place on the torch, so a shift of its local position does not
    // outlast the frame.
    fascioLuce->setLocalPosition(posizioneInizialeFascioLuce);
    if (CPU && controller->canTap) AggiornaCPU(Time::delta());
}

void PersonaggioGuardieLadri::ImpostaPersonaggio(TipoGuardieLadri nuovoRuolo) {
    ruolo = nuovoRuolo;
    // Restarts the guard's current spell; its length and whether it chases carry over from before.
    timerPosizioneRandom = 0;
    node().setPosition(posizioneIniziale);
    const bool ladro = IsLadro();
    // Only the guard aims the obstacles' shadows; a thief doing so would turn them from its own
    // shrunken torch.
    if (!ladro) controller->ImpostaOstacoli(torcia);
    braccio->setLocalEuler(ladro ? kThiefArm : kGuardArm);
    rendererCappello->setSprite(ladro ? cappelloLadro : cappelloGuardia);
    rendererCappello->node().setLocalPosition(ladro ? kThiefHat : kGuardHat);
    MettiManiche();
    VelmoTween::Scala(saccoSoldi, ladro ? kCarried : 0, kCarrySeconds);
    // The beam is a child of the torch and shrinks with it. At full size the mesh's 1.3, the
    // torch's 1.4 and the beam's 1/1.3 multiply to 1.4, so an outline 4.1 long reaches 5.74 world
    // units.
    VelmoTween::Scala(torcia, ladro ? 0 : kCarried, kCarrySeconds);
    scriptCopiaAttributi->target = ladro ? attaccoBraccioLadro : attaccoBraccioGuardia;
    const Color colore = ladro ? coloreLadro : coloreGuardia;
    for (const Ref<SpriteRenderer>& parte : {rendererCappello, rendererBraccioDestro, rendererBraccioSinistro,
                                             rendererBusto, rendererGambaDestra, rendererGambaSinistra})
        parte->setColor(colore);
    personaggio->velocitaMassima = ladro ? velocitaMassimaLadro : velocitaMassimaGuardia;
    personaggio->velocitaCorsa = ladro ? velocitaLadro : velocitaGuardia;
    // Cleared before Nascosto, so that a role never starts with light or shadow left from the one
    // before.
    isColpitoDalFascio = false;
    isInOmbra = false;
    Nascosto();
}

void PersonaggioGuardieLadri::MettiManiche() {
    for (const Ref<SpriteRenderer>& manica : rendererManiche)
        manica->setSprite(IsLadro() ? manicaLadro : manicaGuardia);
}

void PersonaggioGuardieLadri::Scoperto() {
    // DecidiLadro adds the frame's time and acts above 1, so starting at 1 lets a newly lit
    // computer thief pick its way out on its next frame in the beam.
    timerDecisione = 1;
    gocceSudore->play();
    // A fade still running is cancelled first, or it would pull the volume against the new one.
    VelmoTween::Cancella(tremolio->node(), TipoTween::Audio);
    VelmoTween::Audio(tremolio, kTrembleVolume, kTrembleInSeconds);
    // Taken from the role's own values, not the runner's present ones, so repeated calls do not
    // slow it further: 800 and 10 become 320 and 4.
    personaggio->velocitaCorsa = velocitaLadro * kLitSpeedShare;
    personaggio->velocitaMassima = velocitaMassimaLadro * kLitSpeedShare;
}

void PersonaggioGuardieLadri::Nascosto() {
    gocceSudore->stop();
    VelmoTween::Cancella(tremolio->node(), TipoTween::Audio);
    VelmoTween::Audio(tremolio, 0, kTrembleOutSeconds);
    // A guard gets the silence but keeps the speeds that ImpostaPersonaggio has just given it.
    if (!IsLadro()) return;
    personaggio->velocitaCorsa = velocitaLadro;
    personaggio->velocitaMassima = velocitaMassimaLadro;
}

void PersonaggioGuardieLadri::onCollisionBegin2D(const Contact2D& contact) {
    // The guard's own report of the same touch stops here, so one catch is not counted twice.
    if (!IsLadro() || !contact.collider->node().hasTag(kCharacterTag)) return;
    controller->GiocatoreCatturato(personaggio->giocatore);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, Vec3(contact.point), kCatchBurstSize,
                                                kCatchBurstOrder);
    Play(controller->suonoCatturato, 1, 0, 1);
    eventoCatturato.invoke();
}

bool PersonaggioGuardieLadri::IsProprioFascio(const Node& altro) const {
    // Both characters carry a beam with the same tag, so the node itself is compared.
    return fascioLuce.get() == &altro;
}

void PersonaggioGuardieLadri::onTriggerBegin2D(const Contact2D& contact) {
    if (IsGuardia()) return;
    Node& altro = contact.collider->node();
    if (altro.hasTag(kShadowTag)) {
        isInOmbra = true;
        // Shadow beats beam, whichever comes first. The lit flag stays set in here, so that
        // stepping out of the shadow while still in the beam calls Scoperto again.
        if (isColpitoDalFascio) Nascosto();
    } else if (altro.hasTag(kBeamTag) && !IsProprioFascio(altro)) {
        isColpitoDalFascio = true;
        if (!isInOmbra) Scoperto();
    } else if (altro.hasTag(kCoinTag)) {
        PrendiPezzo(altro, kCoinPoints);
    } else if (altro.hasTag(kBanknoteTag)) {
        PrendiPezzo(altro, kBanknotePoints);
    }
}

void PersonaggioGuardieLadri::PrendiPezzo(Node& pezzo, int punti) {
    // Gives the computer's thief the full tempoMassimoPerRaccogliereMoneta for its next piece.
    timerTentaDiPrendereMoneta = 0;
    TransizioneExtensionMethod::Scompari(pezzo);
    // Switched off at once, so that a piece on its way out cannot be picked up and scored again.
    if (const Ref<Collider2D> collisore = pezzo.get<Collider2D>()) collisore->setEnabled(false);
    controller->AumentaPunteggioGiocatore(personaggio->giocatore, punti,
                                          /*chiamaCallbackVittoriaAutomatica=*/false, {}, 0,
                                          TipoCalcoloDifficolta::Nessuno);
    Play(suonoMonetaPresa, 1, 0, 1);
    eventoMonetaPresa.invoke(punti);
}

void PersonaggioGuardieLadri::onTriggerEnd2D(const Contact2D& contact) {
    if (IsGuardia()) return;
    Node& altro = contact.collider->node();
    if (altro.hasTag(kShadowTag)) {
        isInOmbra = false;
        if (isColpitoDalFascio) Scoperto();
    } else if (altro.hasTag(kBeamTag) && !IsProprioFascio(altro)) {
        isColpitoDalFascio = false;
        // Needs no look at isInOmbra: out of the beam, a thief is hidden either way.
        Nascosto();
    }
}

}  // namespace brenvale::cops_and_robbers

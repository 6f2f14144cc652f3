/*
 * Turns a press and a release into a cannon shot, and handles the blows that the castle takes. A
 * press stops the swing, frames add charge, and the release reads that charge to find the landing
 * point before it is reset. The computer goes through the same press and release, from a routine
 * that waits for the charge it wants. `premuto`, `isSparando` and `isSparandoCPU` decide which of
 * these steps may run. `Inizializza` has to come before the first blow, because it saves the
 * colour and sets up the draw that `PrendiDanno` uses.
 */
#include "games/bombards/Bombarda.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "VelmoFramework/Scripts/motion/SquashStretch.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/PallaBombarda.h"
#include "games/bombards/SoldatoMedievale.h"

namespace brenvale::bombards {
namespace {

/// Seconds after a shot before the barrel swings again and may be charged.
constexpr float kPausaSparo = 0.35F;
/// Blue's shot is a little lower, so that the two cannons are told apart.
constexpr float kPitchSparoBlu = 0.88F;
/// The jolt of the scene at every shot: its intensity and its seconds.
constexpr float kScossaSparo = 0.15F;
constexpr float kTempoScossaSparo = 0.05F;
constexpr float kDimensioneFiammata = 1;
constexpr int kOrdineEffetti = 100;
constexpr float kVariazionePitch = 0.1F;
constexpr float kVolumeSpada = 0.5F;
/// The flash of a hit castle: seconds to the flash colour, and back.
constexpr float kTempoFlash = 0.05F;
constexpr float kTempoRitornoFlash = 0.1F;
/// The computer leads a soldier by this many world units, and its aim wanders by up to this many times its
/// weakness, in world units and in charge.
constexpr float kAnticipoCPU = 1;
constexpr float kErroreMiraCPU = 8;
constexpr float kErroreCaricaCPU = 2;
/// Seconds between the computer's shots, at its strongest, and more at its weakest.
constexpr float kPausaCPU = 0.3F;
constexpr float kPausaCPUDebole = 0.9F;

}  // namespace

void Bombarda::Inizializza() {
    // Saved before any flash, so that a castle hit in mid-flash still returns to its true colour.
    coloreSfondoCastelloIniziale = sfondoCastello->color();
    // `castle` takes this emitter from the pool's model, so the tint has to be set before the pool
    // makes its copies.
    particellePolverone->style.startColor = IsRosso(giocatore) ? coloreRosso : coloreBlu;
    poolPolverone->Inizializza();
    randomizerMerletti = RandomizerNonRipete(0, static_cast<int>(listaMerletti.size()));
}

void Bombarda::onFrame() {
    if (!controller->canTap) return;
    if (premuto) Carica();
    // Both flags are needed. At weakness 0 the computer's pause ends after 0.3 s but the shot's
    // lasts 0.35 s; aiming in between would start a routine whose `Premi` is refused, and its wait
    // for a charge would not end.
    if (cpu && !isSparandoCPU && !isSparando) MiraCPU();
}

void Bombarda::Premi() {
    if (!controller->canTap || isSparando) return;
    premuto = true;
    suonoCaricamento->setMute(false).setPitch(intervalloPitchCannone.x);
    // Freezes the aim. The swing starts again only in `SequenzaSparo`, after the shot.
    pendolo->isPlaying = false;
    riempimentoCannone = 0;
    timerPremuto = 0;
}

void Bombarda::Carica() {
    timerPremuto += Time::delta();
    riempimentoCannone = clamp01(timerPremuto * velocitaRiempimentoCannone);
    squash->stretch = -riempimentoCannone;
    shakerCannone->intensitaCostante = lerp(intervalloShake.x, intervalloShake.y, riempimentoCannone);
    suonoCaricamento->setPitch(lerp(intervalloPitchCannone.x, intervalloPitchCannone.y, riempimentoCannone));
}

void Bombarda::Rilascia() {
    if (!controller->canTap) return;
    premuto = false;
    // Has to come before the two resets, since the landing point is worked out from the charge.
    Spara();
    riempimentoCannone = 0;
    timerPremuto = 0;
}

void Bombarda::Spara() {
    if (isSparando) return;
    // The first step of the shot runs now, while the charge still holds.
    isSparando = true;
    shakerCannone->intensitaCostante = 0;
    suonoCaricamento->setMute(true);

    const Vec3 bocca = boccaCannone->position();
    // With no ball from the pool, the sound, the jolt and the pause still happen.
    if (const Ref<Node> palla = poolPalle->Istanzia(bocca))
        palla->get<PallaBombarda>()->Lancia(bocca, CalcolaPuntoDiArrivo(), velocitaPalla, *this);

    Play(suonoCannone, IsRosso(giocatore) ? 1 : kPitchSparoBlu);
    squash->PlayOneShot();
    controller->shaker->OneShot(kScossaSparo, kTempoScossaSparo);
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, bocca, -Vec3::forward(), boccaCannone->up(),
                                       Color::black(), kDimensioneFiammata, kOrdineEffetti);
    // Ends the shot later; until then `isSparando` refuses new presses and shots.
    startRoutine(SequenzaSparo());
}

Routine Bombarda::SequenzaSparo() {
    co_await seconds(kPausaSparo);
    pendolo->isPlaying = true;
    isSparando = false;
}

// Index 0 is the muzzle. The loops stop at `risoluzioneRaycast` - 1, so the line's very end is not
// sampled: with 45 points over 15 units the step is 1/3 and the last point lies about 14.67 units
// out.
Vec3 Bombarda::PuntoRaggio(int indice) const {
    const Vec3 bocca = boccaCannone->position();
    const Vec3 fine = bocca + boccaCannone->up() * lunghezzaRaggio;
    return lerp(bocca, fine, static_cast<float>(indice) / static_cast<float>(risoluzioneRaycast));
}

float Bombarda::BordoProprio() const {
    return IsRosso(giocatore) ? controller->BordoBasso() : controller->BordoAlto();
}

float Bombarda::BordoLontano() const {
    return IsRosso(giocatore) ? controller->BordoAlto() : controller->BordoBasso();
}

// The charge sets a height on the field, not a distance along the barrel, so a slanted shot flies
// further for the same charge. With edges at -8 and 8, red's charge of 0.25 gives a threshold of
// -4, and the first sample at or above it is the landing point. A muzzle already past the
// threshold is returned itself; if no sample reaches it, the last one is.
Vec3 Bombarda::CalcolaPuntoDiArrivo() const {
    const float soglia = lerp(BordoProprio(), BordoLontano(), riempimentoCannone);
    Vec3 punto;
    for (int i = 0; i < risoluzioneRaycast; ++i) {
        punto = PuntoRaggio(i);
        if (IsRosso(giocatore) ? punto.y >= soglia : punto.y <= soglia) return punto;
    }
    return punto;
}

void Bombarda::SpawnaSoldato(Vec3 posizione) {
    Vec3 arrivo = posizione;
    // Only y changes, so the soldier walks straight up or down its own column.
    arrivo.y = BordoLontano();
    constexpr Vec3 kGirato{0, 0, 180};
    const Ref<Node> soldato = poolSoldati->Istanzia(posizione, kGirato);
    if (!soldato) return;
    soldato->get<SoldatoMedievale>()->Inizializza(posizione, arrivo, *this);
}

void Bombarda::PrendiDanno() {
    Play(suoniSpada, 1, kVariazionePitch, kVolumeSpada);
    // Blows after the end are still heard, but cost nothing and leave the castle's look alone.
    if (controller->vinto) return;

    // The automatic victory is turned off here, and the win is given to the other side by hand
    // once the points run out.
    if (controller->DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false) &&
        controller->GetPunteggioGiocatore(giocatore) <= 0)
        controller->Vittoria(Inverso(giocatore));

    // Stops the flash or the fade back, whichever is running, so that two tweens do not pull at
    // the same colour.
    VelmoTween::Cancella(tweenDanno);
    const Ref<SpriteRenderer> sfondo = sfondoCastello;
    const Color iniziale = coloreSfondoCastelloIniziale;
    tweenDanno = VelmoTween::Colore(sfondo, coloreDannoCastello, kTempoFlash);
    tweenDanno->SetOnComplete(
        [this, sfondo, iniziale] { tweenDanno = VelmoTween::Colore(sfondo, iniziale, kTempoRitornoFlash); });

    // Once all the battlements have been drawn, later blows break nothing more. The empty check
    // keeps the draw off an empty range.
    if (randomizerMerletti.HaEstrattoTuttiAlmenoUnaVolta() || listaMerletti.empty()) return;
    const int indice = randomizerMerletti.Estrai();
    if (!spriteMerlettiRotti.empty())
        listaMerletti[static_cast<std::size_t>(indice)]->setSprite(
            spriteMerlettiRotti[static_cast<std::size_t>(
                Random::range(0, static_cast<int>(spriteMerlettiRotti.size())))]);
}

void Bombarda::Polverone(Vec3 posizione) {
    poolPolverone->Istanzia(posizione);
    Play(suonoPuff, 1, kVariazionePitch);
}

Ref<Node> Bombarda::SoldatoAvversarioTrovato(Vec3 punto) const {
    const PoolSystem& soldati = *controller->PrendiGiocatoreInverso(*this)->poolSoldati;
    for (const Ref<Node>& soldato : soldati.oggettiPool) {
        // The pool's list also holds soldiers that are not in play, which must not be targets.
        if (soldato && soldato->isActive() && distance(soldato->position(), punto) <= raggioCircleCast)
            return soldato;
    }
    return {};
}

bool Bombarda::IsSoldatoAvversario(const Node& oggetto) const {
    for (const Ref<Node>& soldato : controller->PrendiGiocatoreInverso(*this)->poolSoldati->oggettiPool) {
        // Compares identity only, so an inactive soldier of the pool counts too.
        if (soldato.get() == &oggetto) return true;
    }
    return false;
}

// Searches outward from the muzzle and fires at the first soldier found near the line; with none,
// it tries again next frame as the barrel swings on.
void Bombarda::MiraCPU() {
    for (int i = 0; i < risoluzioneRaycast; ++i) {
        const Ref<Node> soldato = SoldatoAvversarioTrovato(PuntoRaggio(i));
        if (!soldato) continue;
        const float debolezza = controller->difficoltaCalcolataInversa;
        Vec3 rumore = Random::insideUnitSphere();
        rumore.z = 0;
        rumore = rumore * kErroreMiraCPU * debolezza;
        // Red's soldiers walk upwards, so adding to y aims ahead of them. Only the noise's y
        // matters, as the charge sets nothing but the height.
        const float mira = soldato->position().y + kAnticipoCPU + rumore.y;
        // The top edge is charge 0, so this fits blue's cannon only. With edges at 8 and -8, a
        // soldier at y 0 and weakness 0, the aim is 1 and the charge 7/16, about 0.44. The clamp
        // keeps the wanted charge within what `Carica` can reach.
        const float carica = clamp01(inverseLerp(controller->BordoAlto(), controller->BordoBasso(), mira) +
                                     debolezza * Random::range(-kErroreCaricaCPU, kErroreCaricaCPU));
        startRoutine(SparaCPU(carica));
        return;
    }
}

Routine Bombarda::SparaCPU(float caricaNecessaria) {
    isSparandoCPU = true;
    Premi();
    // The charge grows in `onFrame`, through `Carica`, while this routine waits.
    co_await until([this, caricaNecessaria] { return riempimentoCannone >= caricaNecessaria; });
    Rilascia();
    // The pause runs from 0.3 s at weakness 0 to 1.2 s at weakness 1.
    co_await seconds(kPausaCPU + kPausaCPUDebole * controller->difficoltaCalcolataInversa);
    isSparandoCPU = false;
}

}  // namespace brenvale::bombards

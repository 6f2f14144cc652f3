#include "games/money-grab/Trascinabile.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "games/money-grab/Cassaforte.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/RampinoRubasoldi.h"
#include "games/money-grab/layout.h"

namespace brenvale::money_grab {
namespace {

/// A new piece drifts this far up or down the table until someone takes it.
constexpr float kDrift = 1;
/// A held piece follows this many times quicker than a loose one.
constexpr float kHeldSpeedUp = 1.5F;
/// The computer's paw takes hold this far above the piece's middle.
constexpr Vec3 kComputerPaw{0, 1.5F, 0};
/// How far a held piece leans: its up axis tips by the goal's x over this.
constexpr float kLeanDivisor = 20;
/// A banknote's stretch with one of the computer's claws and another grab on it, which tears it.
constexpr float kComputerStretch = 2.5F;
/// A banknote's stretch for two fingers: 1, and this much more per screen height between them.
constexpr float kStretchPerScreen = 2;
/// Past this stretch a banknote tears.
constexpr float kTearingStretch = 1.7F;
/// The share of the way to its stretch or back that a banknote covers, per second and per `velocita`.
constexpr float kStretchRate = 2;
constexpr float kTearVolume = 0.5F;

float screenY(const ToccoRef& tocco) {
    return tocco->posizioneScreen.y;
}

}  // namespace

void Trascinabile::onFirstFrame() {
    const Vec3 posizione = node().position();
    direzione =
        Random::range(0.F, 1.F) < 0.5F ? posizione + Vec3{0, kDrift, 0} : posizione - Vec3{0, kDrift, 0};
    velocitaIniziale = velocita;

    ControllerRubasoldi& partita = *controllerLivello;
    if (partita.GiocaCPU(Giocatore::BLU) &&
        std::cmp_less(partita.listaTocchiCPUPresenti.size(), partita.PrendiRampiniMassimiCPU())) {
        const Vec2 reazione = partita.PrendiIntervalloTempoReazioneCPU();
        const Ref<Trascinabile> io{*this};
        VelmoTween::DelayedCall(
            node(), [io] { io->controllerLivello->PrendiCPU(*io); }, Random::range(reazione.x, reazione.y));
    }
}

void Trascinabile::OnPress(const Tocco& tocco) {
    if (!controllerLivello->canTap) return;
    listaTocchiSuOggetto.emplace_back(tocco);
    controllerLivello->AggiungiTocco(tocco);
}

void Trascinabile::OnPressCPU() {
    if (!controllerLivello->canTap) return;
    auto tocco = std::make_shared<ToccoCPU>(ToccoCPU{node().position() + kComputerPaw, kComputerPull});
    listaTocchiCPU.push_back(tocco);
    controllerLivello->AggiungiTocco(tocco);
}

void Trascinabile::OnRelease(const Tocco& tocco) {
    if (!controllerLivello->canTap) return;
    const auto trovato = std::ranges::find(listaTocchiSuOggetto, ToccoRef{tocco});
    if (trovato == listaTocchiSuOggetto.end()) return;
    listaTocchiSuOggetto.erase(trovato);
    controllerLivello->RimuoviTocco(tocco);
}

void Trascinabile::PulisciTocchi() {
    ControllerRubasoldi& partita = *controllerLivello;
    // Taken out first, so that the calls below cannot change the lists they walk.
    const std::vector<ToccoRef> dita = std::exchange(listaTocchiSuOggetto, {});
    for (const ToccoRef& tocco : dita) partita.RimuoviTocco(*tocco);
    const std::vector<ToccoCPURef> artigli = std::exchange(listaTocchiCPU, {});
    for (const ToccoCPURef& tocco : artigli) partita.RimuoviTocco(tocco);
}

void Trascinabile::TogliRampiniSuDiMe() {
    const ControllerRubasoldi& partita = *controllerLivello;
    for (const ToccoCPURef& tocco : listaTocchiCPU) {
        if (const Ref<RampinoRubasoldi> rampino = partita.TrovaRampinoConToccoAssociato(tocco))
            rampino->node().setActive(false);
    }
    for (const ToccoRef& tocco : listaTocchiSuOggetto) {
        if (const Ref<RampinoRubasoldi> rampino = partita.TrovaRampinoConToccoAssociato(*tocco))
            rampino->node().setActive(false);
    }
}

ToccoRef Trascinabile::TrovaToccoPiuANord() const {
    ToccoRef trovato;
    for (const ToccoRef& tocco : listaTocchiSuOggetto) {
        if (!trovato || screenY(tocco) > screenY(trovato)) trovato = tocco;
    }
    return trovato;
}

ToccoRef Trascinabile::TrovaToccoPiuASud() const {
    ToccoRef trovato;
    for (const ToccoRef& tocco : listaTocchiSuOggetto) {
        if (!trovato || screenY(tocco) < screenY(trovato)) trovato = tocco;
    }
    return trovato;
}

void Trascinabile::StrappaBanconota() {
    Play(suonoStrappo, 1, 0, kTearVolume);
    ControllerRubasoldi& partita = *controllerLivello;
    Node& strappata =
        modelloBanconotaStrappata->copy(node().position(), node().rotation(), partita.containerSoldi);
    strappata.setLocalScale(node().localScale());
    strappata.setActive(true);
    TogliRampiniSuDiMe();
    PulisciTocchi();
    --partita.moneteInGioco;
    // A grab of the computer still on its way would put a claw on the hidden note and keep it for good.
    VelmoTween::Cancella(node());
    node().setActive(false);
}

Vec3 Trascinabile::PuntiDiTrazione() {
    const ControllerRubasoldi& partita = *controllerLivello;
    const Camera& telecamera = *partita.telecamera;
    Vec3 somma;
    for (const ToccoRef& tocco : listaTocchiSuOggetto) {
        Vec3 punto = telecamera.viewportToWorld(tocco->posizioneScreen + tocco->offsetToccoInizialeScreen);
        punto.z = 0;
        somma += punto;
        if (const Ref<RampinoRubasoldi> rampino = partita.TrovaRampinoConToccoAssociato(*tocco)) {
            Vec3 dito = telecamera.viewportToWorld(tocco->posizioneScreen);
            dito.z = 0;
            rampino->SetPosizioni(dito, node().position() - tocco->offsetToccoInizialeWorld);
        }
    }
    for (const ToccoCPURef& tocco : listaTocchiCPU) {
        somma += tocco->posizione;
        if (const Ref<RampinoRubasoldi> rampino = partita.TrovaRampinoConToccoAssociato(tocco))
            rampino->SetPosizioni(tocco->posizione, node().position() + kComputerPaw);
    }
    return somma / static_cast<float>(listaTocchiSuOggetto.size() + listaTocchiCPU.size());
}

void Trascinabile::Inclina(Vec3 alto, float fattore) const {
    node().setUp(lerp(node().up(), alto, fattore));
}

void Trascinabile::Stira(float dt) {
    const float stiramento =
        listaTocchiCPU.empty()
            ? 1 + kStretchPerScreen * std::abs(screenY(TrovaToccoPiuANord()) - screenY(TrovaToccoPiuASud()))
            : kComputerStretch;
    Vec3 scala = mesh->localScale();
    scala.y += (stiramento - scala.y) * std::min(1.F, kStretchRate * dt * velocita);
    mesh->setLocalScale(scala);
}

void Trascinabile::onFrame() {
    if (inCassaforte) return;
    const float dt = Time::delta();
    const std::size_t prese = listaTocchiSuOggetto.size() + listaTocchiCPU.size();
    if (prese >= 1) {
        direzione = PuntiDiTrazione();
        velocita = velocitaIniziale * kHeldSpeedUp;
        const float verso = direzione.y > 0 ? 1.F : -1.F;
        Inclina({direzione.x / kLeanDivisor * verso, 1, 0}, dt);
        if (isBanconota && prese >= 2) {
            Stira(dt);
            if (mesh->localScale().y > kTearingStretch) {
                StrappaBanconota();
                return;
            }
        }
    } else {
        Inclina(Vec3::up(), dt);
        velocita = velocitaIniziale;
    }
    if (isBanconota)
        mesh->setLocalScale(
            lerp(mesh->localScale(), Vec3::one(), std::min(1.F, kStretchRate * dt * velocita)));
    node().setPosition(lerp(node().position(), direzione, std::min(1.F, dt * velocita)));
}

void Trascinabile::onTriggerBegin2D(const Contact2D& contact) {
    PulisciTocchi();
    if (const Ref<Cassaforte> cassaforte = contact.collider->node().get<Cassaforte>())
        cassaforte->PrendiSoldo(*this);
}

}  // namespace brenvale::money_grab

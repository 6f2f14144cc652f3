#include "games/chameleons/ControllerCamaleonti.h"

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/PartiDaColorare.h"
#include "games/chameleons/Camaleonte.h"
#include "games/chameleons/LibellulaCamaleonte.h"

namespace brenvale::chameleons {
namespace {

// Seconds of the first entrance after the countdown: until the chameleon comes in, and until it may lick.
constexpr float kAttesaEntrata = 1.5F;
constexpr float kAttesaLingua = 0.5F;
// Seconds of the swap's steps: the chameleon leaves, the view turns over, the dragonfly flies home, and
// the new flier gets a moment with the stick before the chameleon comes back.
constexpr float kAttesaUscita = 0.3F;
constexpr float kGiroTelecamera = 0.5F;
constexpr float kAttesaCentro = 0.3F;
constexpr float kAttesaRientro = 1.5F;
/// Degrees about the view axis at each swap.
constexpr float kMezzoGiro = 180;
/// Seconds from the last miss of a second half to the win of the side that still has lives.
constexpr float kAttesaVittoria = 1;

}  // namespace

void ControllerCamaleonti::Avvio() {
    ControllerLivello::Avvio();
    AumentaPunteggioGiocatore(Giocatore::ROSSO, vitaIniziale, /*chiamaCallbackVittoriaAutomatica=*/false);
    AumentaPunteggioGiocatore(Giocatore::BLU, vitaIniziale, /*chiamaCallbackVittoriaAutomatica=*/false);
    joystickRosso->DisattivaCompletamente();
}

void ControllerCamaleonti::Inizializza() {
    ControllerLivello::Inizializza();
    startRoutine(EntrataIniziale());
}

Routine ControllerCamaleonti::EntrataIniziale() {
    co_await seconds(kAttesaEntrata);
    camaleonte->Entra();
    co_await seconds(kAttesaLingua);
    camaleonte->canLick = true;
}

void ControllerCamaleonti::CambiaTurno() {
    if (isCambiandoTurno) return;
    isCambiandoTurno = true;
    startRoutine(RoutineCambiaTurno());
}

Routine ControllerCamaleonti::RoutineCambiaTurno() {
    canTap = false;
    PrendiJoystick()->DisattivaCompletamente();
    turno = (turno + 1) % 2;
    turnoCamaleonte = Inverso(turnoCamaleonte);
    Touchable& area = *camaleonte->triggerTouchable;
    area.CancellaTuttiTocchi();
    if (CPU) area.node().setActive(IsRosso(turnoCamaleonte));
    camaleonte->Esci();
    co_await seconds(kAttesaUscita);

    camaleonte->scriptColoraParti->Colora(turnoCamaleonte);
    VelmoTween::Ruota(telecamera, Vec3{0, 0, kMezzoGiro}, kGiroTelecamera)->SetAdditivo();
    co_await seconds(kGiroTelecamera);

    libellulaCamaleonte->TornaAlCentro();
    co_await seconds(kAttesaCentro);

    PrendiJoystick()->AttivaCompletamente();
    canTap = true;
    co_await seconds(kAttesaRientro);

    camaleonte->Entra();
    co_await seconds(kAttesaLingua);

    camaleonte->canLick = true;
    isCambiandoTurno = false;
}

void ControllerCamaleonti::ColpoMancato() {
    const Giocatore cacciatore = turnoCamaleonte;
    DiminuisciPunteggioGiocatore(cacciatore, 1);
    if (GetPunteggioGiocatore(cacciatore) > 0) return;
    if (turno == 0) {
        CambiaTurno();
        return;
    }
    const Giocatore altro = Inverso(cacciatore);
    if (GetPunteggioGiocatore(altro) > 0) {
        Vittoria(altro, kAttesaVittoria);
        return;
    }
    AumentaPunteggioGiocatore(Giocatore::ROSSO, tentativiMassimi, /*chiamaCallbackVittoriaAutomatica=*/false);
    AumentaPunteggioGiocatore(Giocatore::BLU, tentativiMassimi, /*chiamaCallbackVittoriaAutomatica=*/false);
    CambiaTurno();
}

void ControllerCamaleonti::PrendiLibellula() {
    const Camaleonte& cacciatore = *camaleonte;
    VelmoTween::Muovi(libellulaCamaleonte->node(), cacciatore.posizioneInizialeLingua->position(),
                      cacciatore.velocitaRitrarre)
        ->SetCurvaAnimazione(cacciatore.curvaRitrarre);
    libellulaCamaleonte->transizione->Scompari(/*disattiva=*/true);
}

Ref<JoystickMobile> ControllerCamaleonti::PrendiJoystick() const {
    return IsBlu(turnoCamaleonte) ? joystickRosso : joystickBlu;
}

}  // namespace brenvale::chameleons

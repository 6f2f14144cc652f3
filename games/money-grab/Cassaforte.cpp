#include "games/money-grab/Cassaforte.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/layout.h"

namespace brenvale::money_grab {
namespace {

/// The jump of the safe as money goes in: its peak scale, and seconds.
constexpr float kPunchScale = 1.2F;
constexpr float kPunchSeconds = 0.3F;
/// Seconds of the money's flight into the safe, as it shrinks and fades.
constexpr float kBankSeconds = 0.5F;
constexpr float kCoinsVolume = 0.6F;

}  // namespace

void Cassaforte::PrendiSoldo(Trascinabile& soldo) {
    const Ref<Node> pezzo = soldo.node();
    VelmoTween::Cancella(meshCassaforte);
    VelmoTween::Cancella(pezzo);
    soldo.inCassaforte = true;

    VelmoTween::Punch(meshCassaforte, kPunchScale, 1, kPunchSeconds);
    VelmoTween::Muovi(pezzo, node().position(), kBankSeconds)->SetOnComplete([pezzo] {
        pezzo->setActive(false);
    });
    VelmoTween::Scala(pezzo, 0, kBankSeconds);
    if (soldo.spriteRenderer) VelmoTween::Alpha(soldo.spriteRenderer, 0, kBankSeconds);

    soldo.colliderOggetto->setEnabled(false);
    soldo.TogliRampiniSuDiMe();
    Play(suonoSoldi, 1, 0, kCoinsVolume);
    controllerLivello->Punto(giocatore, soldo.isBanconota ? kBanknotePoints : kCoinPoints);
}

}  // namespace brenvale::money_grab

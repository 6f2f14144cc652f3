/*
 * Carries a pooled piece through its life: set up for a side and square, turned to face a player,
 * promoted, and captured. The kind selects the sprite for both image and shadow. Sounds, sprites
 * and piece counts belong to the match, so the other methods rely on the controller that
 * Inizializza stores.
 */
#include "games/chess/PezzoScacchi.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/shell/Controller.h"
#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {
namespace {

constexpr float kTurnSeconds = 0.2F;
constexpr float kBurstSize = 0.2F;
constexpr int kBurstOrder = 100;

}  // namespace

void PezzoScacchi::Inizializza(TipoPezzo tipo, Giocatore proprietario, Casella& partenza,
                               ControllerScacchi& partita) {
    giocatore = proprietario;
    casella = &partenza;
    controller = partita;
    // A reused piece still has the flags of its last game, so both are reset.
    maiMosso = true;
    avanzatoDiDueCase = false;
    // Needs controller to be set already, since the sprites come from there. The square's own
    // pezzoSopra is not filled in here.
    ImpostaTipo(tipo);
    spriteRenderer->setColor(Controller::Instance()->PrendiColoreGiocatore(giocatore));
    TransizioneExtensionMethod::Appari(spriteRenderer->node());
}

void PezzoScacchi::Gira(Giocatore direzioneGiocatore) const {
    const bool red = IsRosso(direzioneGiocatore);
    VelmoTween::RuotaZ(spriteRenderer->node(), red ? 0 : 180, kTurnSeconds);
    // The shadow turns with the image, so its local x changes sign to keep it falling on the same
    // side of the screen.
    VelmoTween::MuoviX(spriteRendererOmbra->node(), red ? kScartoOmbra : -kScartoOmbra, kTurnSeconds)
        ->SetLocalCoordinate();
}

void PezzoScacchi::Promuovi() {
    Play(controller->suonoPromosso);
    ImpostaTipo(TipoPezzo::Regina);
    VelmoTween::Punch(node());
}

void PezzoScacchi::Muori() const {
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, node().position(), Vec3::forward(),
                                       Vec3::up(), Color::black(), kBurstSize, kBurstOrder);
    Play(controller->suonoMangiato);
    TransizioneExtensionMethod::Scompari(spriteRenderer->node(), /*disattiva=*/true,
                                         callback(node(), &Node::setActive, false));
    int& left = IsRosso(giocatore) ? controller->numeroPezziRossi : controller->numeroPezziBlu;
    // The count drops before it is passed on: the first capture from 16 reports 15.
    Controller::Instance()->Punto(giocatore, --left);
}

void PezzoScacchi::ImpostaTipo(TipoPezzo tipo) {
    tipoPezzo = tipo;
    const Sprite image = controller->spritePezzi.at(static_cast<std::size_t>(tipo));
    spriteRenderer->setSprite(image);
    spriteRendererOmbra->setSprite(image);
}

}  // namespace brenvale::chess

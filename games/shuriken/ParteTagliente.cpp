/*
 * Turns the blade's touch on a standing cane into one cut, charged to the cane's owner whoever
 * threw the star.
 */
#include "games/shuriken/ParteTagliente.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/Shuriken.h"

namespace brenvale::shuriken {

void ParteTagliente::onTriggerBegin2D(const Contact2D& contact) {
    if (scriptShuriken->isRaccolto) return;
    const Ref<CannaBamboo> canna = contact.collider->node().get<CannaBamboo>();
    // A cane already cut costs no second point.
    if (!canna || canna->tagliata) return;
    canna->Taglia();
    scriptShuriken->controller->CannaTagliata(canna->giocatore);
}

}  // namespace brenvale::shuriken

#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"
#include "app/content/Palette.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/swords/CPU_Spada.h"
#include "games/swords/Content.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/entry.h"
#include "games/swords/layout.h"
#include "games/swords/parts.h"

namespace brenvale::swords {
namespace {

constexpr int kWinningScore = 15;

/// The side's stored sword, hidden until the start step copies it.
Ref<Node> storedSword(Node& container, Giocatore side, const Ref<ControllerSpade>& match) {
    return container.child(bySide(side, "Red sword", "Blue sword"), sword(side, match)).hidden();
}

/// Blue, played by the computer with a virtual finger; shown only in a match against it.
Ref<Node> computer(Node& root, const Ref<ControllerSpade>& match, const Ref<Touchable>& steering) {
    Node& node = root.child("Computer");
    const Ref<CPU_Spada> cpu = node.add<CPU_Spada>();
    cpu->controllerSpade = match;
    cpu->toccoVirtuale = node.add<ToccoVirtuale>();
    cpu->toccoVirtuale->specificaTouchable = true;
    cpu->toccoVirtuale->listaTouchable.lista = {steering};
    cpu->areaCampo = steering;
    // It throws at the middle of red's targets.
    cpu->bersaglioA = marker(root, {-kTarget.x, -kTarget.y});
    cpu->bersaglioB = marker(root, {kTarget.x, -kTarget.y});
    match->scriptCPU = cpu;
    return node;
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerSpade> match = root.add<ControllerSpade>();
    match->punteggioPerVincere = kWinningScore;
    match->intervalloSogliaPrimaDiLanciareCPUEasy = {2.5F, 4};
    match->intervalloSogliaPrimaDiLanciareCPUMedium = {1, 2};
    match->intervalloSogliaPrimaDiLanciareCPUHard = {0.9F, 1.6F};
    match->suoniSwish = anyOf(sound::swish);
    match->suoniClang = anyOf(sound::clang);
    match->suonoBersaglio = sound::target;

    match->telecamera = camera2D(root, kField, Palette::kWood)->node();
    scenery(root, *match);
    targets(root);

    Node& container = root.child("Swords");
    match->containerSpade = container;
    match->modelloSpadaRossa = storedSword(container, Giocatore::ROSSO, match);
    match->modelloSpadaBlu = storedSword(container, Giocatore::BLU, match);

    // Steers a held sword: every finger in the band between the targets' strips.
    const Ref<Touchable> steering =
        touchArea2D(root, {}, {widestView(kField).x, 2 * kHoldReach}, kSteerLayer);
    steering->eventiTocco.onKeep.bind(match, &ControllerSpade::OnKeep);
    match->controlliGiocatoreCPU = computer(root, match, steering);
}

}  // namespace brenvale::swords

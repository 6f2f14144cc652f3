#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/ShurikenCPU.h"
#include "games/shuriken/entry.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {
namespace {

/// World units between two canes: with the reach, thirteen canes a side.
constexpr float kCaneSpacing = 0.7F;

}  // namespace

void tree(Node& root) {
    const Ref<ControllerShuriken> match = root.add<ControllerShuriken>();
    match->incrementoCanna = kCaneSpacing;
    // The weakest level catches seldom and throws wide, so that a beginner's throws get through.
    match->intervalloDifficoltaEasy = {0, 0.25F};
    match->intervalloDifficoltaMedium = {0.4F, 0.65F};
    // The strongest catches nearly every throw but blunders now and then, so its matches last.
    match->intervalloDifficoltaHard = {0.55F, 0.85F};

    match->telecamera = camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    field(root);
    canes(root, *match);
    star(root, *match);

    Node& computer = root.child("Computer");
    match->scriptCPU = computer.add<ShurikenCPU>();
    match->scriptCPU->controller = match;
    match->controlliGiocatoreCPU = computer;
    match->scriptCPU->tempoLoopCpuFacile = 2.5F;
    match->scriptCPU->tempoLoopCpuDifficile = 0.3F;
}

}  // namespace brenvale::shuriken

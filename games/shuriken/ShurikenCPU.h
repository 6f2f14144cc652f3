#pragma once

#include "engine/scene/Node.h"

namespace brenvale::shuriken {

class ControllerShuriken;
class Shuriken;

/// Blue, played by the computer: catches the star as it flies up into blue's half, carries it to a throwing
/// point and throws it at red's canes, with an aim and a pace drawn at every catch.
class ShurikenCPU : public Component {
public:
    // Set by the tree.
    /// The rules, whose strength and canes it reads.
    Ref<ControllerShuriken> controller;
    /// The strength of the current catch, from 0 to 1.
    float difficolta = 0;
    /// Seconds between two looks at the star at strength 0 and at 1; more lets the star fly further first.
    float tempoLoopCpuFacile = 0;
    float tempoLoopCpuDifficile = 0;

    // The state of the computer.
    /// The star and its node, taken from the controller on the first frame.
    Ref<Shuriken> shuriken;
    Ref<Node> shurikenTransform;
    /// A catch, carry and throw is under way.
    bool isLaunching = false;
    /// Seconds since the last look.
    float timerLoop = 0;

    void BloccaShuriken();
    void PortaShurikenAlCentro();
    void LanciaShuriken();

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace brenvale::shuriken

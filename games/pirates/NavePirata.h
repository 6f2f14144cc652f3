#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/RecordRef.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/content/AudioClip.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::pirates {

class ControllerPirati;

/// One side's ship and the shield that slides before it, moved by a finger or by the computer.
class NavePirata : public Component {
public:
    // Set by the tree.
    /// The rules, whose `canTap` and strength the ship reads.
    Ref<ControllerPirati> controller;
    /// The hull, which flashes `coloreScafoColpito` at a hit and goes back to its colour as read at start.
    Ref<SpriteRenderer> scafoNave;
    Color coloreScafo;
    Color coloreScafoColpito;
    /// Two markers whose x are the shield's left and right limits.
    std::vector<Ref<Node>> vincoliMassimoScudo;
    /// The shield, moved along x, and its body, which tilts and is punched.
    Ref<Node> scudo;
    Ref<Node> scudoMesh;
    /// The body's rest pose and its full-tilt pose.
    Ref<Node> rotazioneMinima;
    Ref<Node> rotazioneMassima;
    /// The share a second of the way to the wanted x that the shield covers. More is a nimbler shield.
    float velocitaLerp = 10;
    /// Tilt for each world unit that the shield has still to go, as a share of the full tilt. More leans it
    /// further.
    float modificatoreRotazione = 1;
    /// Put under the ship at start, keeping its place in the world.
    Ref<Node> ancora;
    /// The ship's touch area; switched off when the computer takes the ship.
    Ref<Touchable> touchable;
    /// A shield hit, one drawn at random.
    std::vector<AudioClip> suoniScudo;

    // The state of the match.
    /// The computer steers the ship, at the strength it read last, from 0 to 1.
    bool CPU = false;
    float difficoltaCPU = 1;
    /// The x that the shield eases to; an untouched shield goes to the middle.
    float posizioneVoluta = 0;
    /// The touch that moves the shield.
    RecordRef<Tocco> toccoCheHaPremuto;

    void SetCPU();
    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    /// Its shield was hit.
    void Colpito();
    /// Its hull flashes.
    void Danno();

    void onFirstFrame() override;
    void onFrame() override;

    /// The shield's left and right limits.
    float LimiteSinistro() const;
    float LimiteDestro() const;

private:
    void MiraCPU();
    float Limita(float x) const;
};

}  // namespace brenvale::pirates

#pragma once

#include <memory>
#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::money_grab {

class ControllerRubasoldi;

/// A coin or a banknote on the table. It follows the middle of every point that pulls it, fingers and the
/// computer's claws alike; a banknote pulled from two points far apart stretches and tears.
class Trascinabile : public Component {
public:
    /// One grab of the computer: a claw from a point above the piece toward the top of the field.
    struct ToccoCPU {
        /// Where the paw took hold: the piece's position and a little above.
        Vec3 posizioneIniziale;
        /// The point it pulls at.
        Vec3 posizione;
    };
    /// Grabs are shared, so that a claw that still names one never names a newer grab at its address.
    using ToccoCPURef = std::shared_ptr<ToccoCPU>;

    // Set by the tree.
    /// The share of the way to its goal covered a second; more makes money follow the fingers more tightly.
    float velocita = 10;
    /// A banknote, which scores 3 and can tear; else a coin, which scores 1.
    bool isBanconota = false;
    /// Made where a banknote tears.
    Ref<Node> modelloBanconotaStrappata;
    Ref<ControllerRubasoldi> controllerLivello;
    Ref<SpriteRenderer> spriteRenderer;
    /// The child that leans and stretches.
    Ref<Node> mesh;
    Ref<Collider2D> colliderOggetto;
    AudioClip suonoStrappo;

    // The state of the piece.
    /// Fingers holding the piece, and the computer's grabs of it.
    std::vector<ToccoRef> listaTocchiSuOggetto;
    std::vector<ToccoCPURef> listaTocchiCPU;
    /// Where the piece is heading.
    Vec3 direzione;
    /// The tree's `velocita`, which a held piece goes faster than.
    float velocitaIniziale = 10;
    /// Banked: it flies into the safe and no longer follows anything.
    bool inCassaforte = false;

    void OnPress(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    void OnPressCPU();
    void StrappaBanconota();
    /// Hides the claws of every grab of the piece.
    void TogliRampiniSuDiMe();
    /// Lets go of every grab of the piece, and hides their claws.
    void PulisciTocchi();
    /// The fingers highest and lowest on the screen; the first holds ties. Null without fingers.
    ToccoRef TrovaToccoPiuANord() const;
    ToccoRef TrovaToccoPiuASud() const;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    /// Places the claws, and gives the middle of the points that pull.
    Vec3 PuntiDiTrazione();
    /// Leans the mesh toward `alto` by the share `fattore`.
    void Inclina(Vec3 alto, float fattore) const;
    void Stira(float dt);
};

}  // namespace brenvale::money_grab

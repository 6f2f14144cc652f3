#pragma once

#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace brenvale::dung_beetles {

/// A ladybird on the meadow that kicks the ball away when the ball strikes it, and flaps its wings. While the
/// wings are moving it does not kick.
class CoccinellaBumper : public Component {
public:
    /// The kick's speed per world unit between the ladybird's middle and the ball's; more kicks harder.
    float potenza = 3;
    /// Seconds to open the wings and to close them again; more makes a lazier flap, and a longer spell
    /// without a kick.
    float velocitaAperturaAli = 0.12F;
    float velocitaChiusuraAli = 0.3F;
    /// Progress of the opening and of the closing, 0 to 1, against time.
    Curve curvaAperturaAli;
    Curve curvaChiusuraAli;
    AudioClip suonoCoccinella;
    Ref<Node> alaSinistra;
    Ref<Node> alaDestra;
    /// Their rotations are the wings' open poses.
    Ref<Node> rotazioneAlaDestra;
    Ref<Node> rotazioneAlaSinistra;

    /// The left wing's rotation on the first frame, to which both wings close.
    Quat rotazioneAlaIniziale;
    /// The flap is running.
    bool isAnimando = false;

    /// Starts the flap unless it is running.
    void ApriAli();

    void onFirstFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    Routine Flap();
};

}  // namespace brenvale::dung_beetles

#pragma once

#include "engine/content/AudioClip.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Counts a match in: three, two, one and the start signal over a dimmed game, in scaled time.
class Cooldown : public Component {
public:
    /// The next countdown shortens the step to a tenth of a second, and it stays so.
    bool development = false;
    /// Seconds from one digit to the next.
    float durataSecondo = 0.5F;
    AudioClip suonoTic;
    AudioClip suonoFischio;
    /// Has an Image.
    Ref<Node> overlay;
    Ref<Node> tre;
    Ref<Node> due;
    Ref<Node> uno;
    Ref<Node> via;
    bool isPlaying = false;

    /// `alVia` runs with the start signal. While a countdown runs, the call and its action are dropped.
    void Play(Action alVia = {});
    /// Ends a running countdown without calling its action, and hides everything.
    void Ferma();
    /// Seconds from `Play` to the action.
    float GetDurataComplessiva() const;
    void Inizializza();

private:
    Routine Conta(Action alVia);
    void NascondiCifre();
};

}  // namespace brenvale

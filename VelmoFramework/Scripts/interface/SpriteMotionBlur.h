#pragma once

#include <optional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// While the sprite on its node moves, turns or changes size, spreads translucent copies of it between its
/// last two sampled poses.
class SpriteMotionBlur : public Component {
public:
    /// Read on the first frame, when the copies are made.
    int numeroSamples = 5;
    /// Real seconds between samplings.
    float frequenzaSampling = 0.1F;
    bool posizione = true;
    bool scala = true;
    bool rotazione = true;
    bool disegnaSopra = true;

    // The next sampling puts every copy here, so that a jump leaves no trail. Ignored before the first frame.
    void ImpostaPosizioneSamples(Vec3 valore);
    void ImpostaScalaSamples(Vec3 valore);
    void ImpostaRotazioneSamples(Quat valore);

    /// Until the next sampling.
    void DisattivaSamples() const;
    void DistruggiSamples();
    void AggiornaColori();
    /// Sets the copies' alphas too.
    void AggiornaSortingOrder() const;

    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override { DistruggiSamples(); }

private:
    struct Posa {
        Vec3 posizione;
        Vec3 scala;
        Quat rotazione;

        bool operator==(const Posa&) const = default;
    };

    struct PosaDaImpostare {
        std::optional<Vec3> posizione;
        std::optional<Vec3> scala;
        std::optional<Quat> rotazione;
    };

    void CreaSamples();
    void RiportaSulloSprite(Node& copia) const;
    void Campiona();
    void Piazza(Node& copia, const Posa& attuale, float t) const;

    Ref<SpriteRenderer> mySpriteRenderer_;
    Ref<Node> spriteContainer_;
    std::vector<Ref<SpriteRenderer>> samples_;
    Posa posaOld_;
    PosaDaImpostare daImpostare_;
    Color coloreOld_;
    bool disegnaSopraOld_ = true;
    float timerSampling_ = 0;
};

}  // namespace brenvale

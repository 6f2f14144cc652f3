#pragma once

#include "engine/render/MeshRenderer.h"

namespace brenvale::fishing {

/// Rocks the water's blend shape to and fro for ever.
class Mare : public Component {
public:
    /// The sea's mesh, whose waves it moves.
    Ref<MeshRenderer> meshRenderer;
    /// The seconds of half a wave; more makes a calmer sea.
    float velocitaMare = 5;
    /// In 0..1.
    float valoreBlendShape = 0;

    void onFirstFrame() override { Onda(0, 1); }
    void onFrame() override {
        meshRenderer->setBlendWeight(valoreBlendShape * MeshRenderer::kFullBlendWeight);
    }

private:
    void Onda(float da, float a);
};

}  // namespace brenvale::fishing

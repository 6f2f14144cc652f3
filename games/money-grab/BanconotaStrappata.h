#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::money_grab {

/// The two halves of a torn banknote, which fly apart and fade.
class BanconotaStrappata : public Component {
public:
    /// The halves, thrown one along the note's up axis and one against it, and their pictures, which fade.
    Ref<Body2D> pezzoUno;
    Ref<Body2D> pezzoDue;
    Ref<SpriteRenderer> pezzoUnoSpriteRenderer;
    Ref<SpriteRenderer> pezzoDueSpriteRenderer;
    /// The push that sends the halves apart, along the note's up axis; more throws them further.
    float potenzaGravita = 1;

    void Distruggi();
    void onFirstFrame() override;
};

}  // namespace brenvale::money_grab

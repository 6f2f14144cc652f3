#include "games/spinning-tops/TopLook.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale::spinning_tops {
namespace {

/// The fall and the comeback have channels of their own, so that neither waits for the clashes.
constexpr int kFallChannel = 3;

}  // namespace

void TopLook::onCreate() {
    for (const Ref<SpriteRenderer>& picture : body) orders_.push_back(picture->order());
}

void TopLook::onFrame() {
    if (top->morto != showsFall_) Mostra(top->morto);
}

void TopLook::Mostra(bool caduta) {
    showsFall_ = caduta;
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i]->setOrder(caduta ? fallenOrder + static_cast<int>(i) : orders_[i]);
    face->setActive(!caduta);
    dizzyFace->setActive(caduta);
    shadow->setActive(!caduta);
    Play(caduta ? suonoCaduta : suonoRitorno, 1, 0, 1, kFallChannel, /*waitForComplete=*/false,
         /*playOnEmptyChannel=*/true);
}

void TopLook::onCollisionBegin3D(const Contact3D& contact) {
    if (top->morto || !contact.body) return;
    // Each top of a clash throws half of the sparks.
    const float share = std::min(contact.relativeVelocity.length() / hardClash, 1.F);
    const int count = static_cast<int>(std::lround(share * static_cast<float>(mostSparks) / 2));
    if (count == 0) return;
    sparks->node().setPosition(contact.point);
    sparks->emit(count);
}

}  // namespace brenvale::spinning_tops

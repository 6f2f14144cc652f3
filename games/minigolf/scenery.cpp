#include "app/content/kit/particles.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/VentoMinigolf.h"
#include "games/minigolf/WindLook.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {

void scenery(Node& root, ControllerMinigolf& match) {
    backdrop(root, art::lawn, kField);

    Node& gust = root.child("Wind");
    VentoMinigolf& wind = *gust.add<VentoMinigolf>();
    const Vec2 view = widestView(kField);
    wind.particellaVento = particles(gust, Order::kAbove - 2,
                                     {.sprite = art::leaf,
                                      .rate = 0,
                                      .loops = true,
                                      .playsOnEnable = true,
                                      .lifetime = {2.5F, 3.5F},
                                      .speed = {7, 10},
                                      .size = {0.5F, 0.8F},
                                      .angle = {0, 360},
                                      .spin = {-200, 200},
                                      .direction = {1, 0, 0},
                                      .spread = 12,
                                      .area = {0, view.y, 0},
                                      .fadeOut = 0.2F});
    wind.particellaVento->node().at({-view.x / 2 - 1, 0, 0});
    wind.suonoVento = silentLoop(gust, sound::wind);
    WindLook& look = *gust.add<WindLook>();
    look.match = match;
    look.wind = wind;
}

}  // namespace brenvale::minigolf

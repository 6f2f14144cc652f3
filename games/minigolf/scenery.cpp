#include "app/content/kit/particles.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/VentoMinigolf.h"
#include "games/minigolf/WindLook.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {
namespace {

/// The garden round the course, as for red's end; blue's is the same turned round. The course fills a 9:16
/// screen, so these stand on the lawn that a taller or a wider screen shows, clear of the scores and the exit
/// button.
void garden(Node& root) {
    for (const Giocatore side : kSides) {
        putProps(root, side, Order::kGround + 2,
                 {{art::windmill, {-4.5F, -18}, 0, 1.2F},
                  {art::flowers, {4.2F, -16.6F}, 10, 1.3F},
                  {art::flowers, {10.1F, -3.5F}, -20, 1.3F},
                  {art::flowers, {-10.1F, -12.5F}, 30, 1.3F},
                  {art::duck, {10.5F, -9.5F}}});
    }
}

}  // namespace

void scenery(Node& root, ControllerMinigolf& match) {
    backdrop(root, art::lawn, kField);
    garden(root);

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

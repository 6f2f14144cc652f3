/*
 * Builds one side's rod: net, hook, line, sounds, angler and touch controls, wired together
 * through a single CannaDaPesca. Places are written as for red, and forSide and uprightFor turn
 * them for the other side. The order of building matters: giocatore is set first because the
 * helpers place and colour things by it, and the hook comes before the line, which hangs a handle
 * on it. Touch events then go straight to the CannaDaPesca's own methods.
 */
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/shell/Controller.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/fishing/AmoCannaDaPesca.h"
#include "games/fishing/Content.h"
#include "games/fishing/RodHint.h"
#include "games/fishing/effects.h"
#include "games/fishing/layout.h"
#include "games/fishing/parts.h"

namespace brenvale::fishing {
namespace {

// In world units, as red's: the hook, the net's depth, and where the hint to cast stands.
constexpr float kHookRadius = 0.3F;
constexpr float kNetDepth = 3;
constexpr Vec2 kHintPlace{3.4F, -9.2F};

// Sets neither loops nor playsOnEnable, unlike the wake, and is handed to the rod as its shock
// effect.
Ref<ParticleEmitter> sparks(Node& hook) {
    return particles(hook.child("Sparks"), Depth::kHook + 3,
                     {.sprite = art::bolt,
                      .rate = 22,
                      .burst = 8,
                      .duration = 0.8F,
                      .lifetime = {0.2F, 0.35F},
                      .speed = {5, 7},
                      .size = {0.6F, 0.9F},
                      .alignsToMotion = true});
}

// With no speed of their own the rings only grow and fade. At 5 a second, living 0.7 seconds each,
// three or four show at once.
Ref<ParticleEmitter> wake(Node& hook) {
    return particles(hook.child("Wake"), Depth::kRipples,
                     {.sprite = art::ring,
                      .rate = 5,
                      .loops = true,
                      .playsOnEnable = true,
                      .lifetime = 0.7F,
                      .speed = 0,
                      .size = 0.7F,
                      .startColor = Color::white().withAlpha(0.6F),
                      .endScale = 2.4F,
                      .fadeOut = 0.9F});
}

// Fills in rod.amo and rod.spriteAmo, so it must run before anything that reads them, as line
// does.
void hook(CannaDaPesca& rod) {
    Node& node = rod.node().child("Hook").at(forSide(rod.giocatore, {0, -kRestLine}));
    // Kinematic, so that forces and collisions do not push the hook about; code sets its place.
    // The collider is a trigger, which reports contact without blocking a fish.
    node.add<Body2D>()->setKinematic();
    node.add<CircleCollider2D>(kHookRadius)->setTrigger();
    node.add<AmoCannaDaPesca>()->canna = rod;
    rod.amo = node;
    rod.spriteAmo = picture(node, art::bobber, Depth::kHook + 1);
    Node& bobber = rod.spriteAmo->node().scaled(CannaDaPesca::kScalaAmo);
    picture(bobber, art::bobberCap, Depth::kHook + 2);
    // One layer under the fish, while the bobber has the hook's own layers.
    Node& bait = picture(bobber, art::bait, Depth::kFish - 1)->node();
    // Starts and ends at -12 degrees, so the loop has no jump. The same holds for the other
    // looping turns, moves and scales here.
    loop(bait, Clip("Wriggle", 0.9F).turn(bait, {{0, -12}, {0.45F, 12}, {0.9F, -12}}));
    rod.particellaScossa = sparks(node);
    rod.particelleSplash = splash(node);
    rod.particelleMulinello = wake(node);
}

// The line is a curve through four nodes: it runs from the tip to the hook, and the two handles
// bend it. Needs rod.amo, so hook comes first.
void line(CannaDaPesca& rod) {
    const auto marker = [&rod](const char* name, float y) -> Ref<Node> {
        return rod.node().child(name).at(forSide(rod.giocatore, {0, y}));
    };
    rod.bordoSchermo = marker("Screen edge", -kField.y / 2);
    // One statement each: the order of a call's arguments differs between compilers and processors, and the
    // order of the children with it.
    const Ref<Node> tip = marker("Tip", -kTipLine);
    const Ref<Node> tipHandle = marker("Tip handle", -kTipLine + 0.5F);
    // A child of the hook, so this end of the curve keeps its bend wherever the hook goes.
    const Ref<Node> hookHandle = rod.amo->child("Line handle").at({0, -0.9F});
    rod.curvaFilo.AssegnaTransform(tip, tipHandle, hookHandle, rod.amo);
    rod.lineRenderer =
        rod.node().add<LineRenderer>()->setColor(Palette::kCream).setWidth(0.06F).setOrder(Depth::kHook - 1);
}

/// It spans the whole shore, since a hook may come home anywhere along it.
Node& net(Node& parent, Giocatore side) {
    // As wide as the widest screen shows, not just the field, so no gap opens at the sides.
    const float width = widestView(kField).x;
    // The centre lies half the depth behind the net line, so the box's front edge falls exactly on
    // that line and the other edge 3 units further back.
    Node& node =
        parent.child("Net").at(forSide(side, {0, -kNetLine - kNetDepth / 2})).turned(uprightFor(side));
    node.add<BoxCollider2D>(Vec2{width, kNetDepth})->setTrigger();
    SpriteRenderer& mesh = *picture(node, bySide(side, art::netRed, art::netBlue), Depth::kNet, {0, 0.3F});
    // Only the picture drifts. The collider sits on the parent node and stays still, so the
    // catching edge does not move.
    Node& drift = mesh.setTiled({width, mesh.size().y}).node();
    loop(drift, Clip("Drift", 4).move(drift, {{0, {-0.1F, 0}}, {2, {0.1F, -0.07F}}, {4, {-0.1F, 0}}}));
    return node;
}

// Builds both hints, a swipe to cast and a press to reel, and hands them to RodHint along with the
// rod.
void hint(Node& parent, CannaDaPesca& rod) {
    const Giocatore side = rod.giocatore;
    Node& node = parent.child("Hint").at(forSide(side, kHintPlace)).turned(uprightFor(side));
    RodHint& hint = *node.add<RodHint>();
    hint.rod = rod;

    hint.swipe = picture(node, bySide(side, art::arrowRed, art::arrowBlue), Order::kAbove)->node();
    SpriteRenderer& hand = *picture(*hint.swipe, art::hand, Order::kAbove + 1, {0, -0.5F});
    // The hand fades in, moves 2 units between 0.3 and 0.7 seconds, and is gone by 1.2, which
    // leaves a tenth of a second blank before the loop starts again.
    loop(*hint.swipe, Clip("Swipe", 1.3F)
                          .move(hand.node(), {{0.3F, {}}, {0.7F, {0, 2}}})
                          .fade(hand, {{0, 0}, {0.2F, 1}, {0.9F, 1}, {1.2F, 0}}));

    // Hidden from the start, as it would otherwise overlap the swipe hint on the same spot.
    hint.hold = node.child("Hold").at({0, 0.4F}).hidden();
    Node& pad = picture(*hint.hold, bySide(side, art::holdRed, art::holdBlue), Order::kAbove)->node();
    picture(*hint.hold, art::hand, Order::kAbove + 1);
    loop(pad, Clip("Hold", 0.8F).scale(pad, {{0, 0.85F}, {0.4F, 1.05F}, {0.8F, 0.85F}}));
}

/// A side's whole half of the screen works its rod. A swipe counts only if it ends there too, so a person who
/// plays alone has all of the screen.
Touchable& reach(Node& parent, Giocatore side) {
    if (Controller::Instance()->CPU) return *touchArea2D(parent, {}, widestView(kField));
    return *touchArea2D(parent, halfOf(kField, side));
}

// Returns the node that holds both the touch area and the hint, so whoever keeps it has hold of
// the two together.
Node& controls(Node& root, Ref<CannaDaPesca> rod) {
    Node& node = root.child("Controls");
    Touchable& area = reach(node, rod->giocatore);
    area.sogliaTempoSwipe = 0.45F;
    area.eventiTocco.onSwipe.bind(rod, &CannaDaPesca::OnSwipe);
    area.eventiTocco.onKeep.bind(rod, &CannaDaPesca::OnKeep);
    // Lifting the finger, sliding out of the area and a cancelled touch all lead to OnRelease.
    // Drop one and a touch that ends that way would leave the rod reeling.
    area.eventiTocco.onRelease.bind(rod, &CannaDaPesca::OnRelease);
    area.eventiTocco.onExit.bind(rod, &CannaDaPesca::OnRelease);
    area.eventiTocco.onCancel.bind(rod, &CannaDaPesca::OnRelease);
    hint(node, *rod);
    return node;
}

void sounds(CannaDaPesca& rod) {
    rod.suonoShock = sound::shock;
    rod.suonoLancio = anyOf(sound::cast);
    rod.suonoSplash = anyOf(sound::plop);
    rod.audioMulinello = silentLoop(rod.node(), sound::reel);
    // Blue's reel plays at 0.87 of the pitch, so the two can be told apart when both run.
    rod.audioMulinello->setPitch(bySide(rod.giocatore, 1.F, 0.87F));
}

}  // namespace

Ref<CannaDaPesca> rod(Node& root, ControllerFishing& match, Giocatore side) {
    CannaDaPesca& canna = *root.child("Rod").add<CannaDaPesca>();
    // Must come before the helpers below, which choose places, pictures and pitch by it.
    canna.giocatore = side;
    canna.controller = match;
    canna.sogliaCPU = 3;
    canna.potenzaLancio = 7.6F;  // Any shorter and the computer lands short of the fish that red is drawing.
    canna.curvaAnimazioneLancio = CurvaAnimazione::Logaritmica();
    canna.velocitaLancio = 0.5F;
    canna.velocitaRitiro = 2.7F;
    canna.rete = net(root, side);
    hook(canna);
    line(canna);
    sounds(canna);
    angler(root, canna);
    Node& touch = controls(root, canna);
    // Against the computer, blue's touch area covers the whole view just as red's does, so the
    // match needs a handle on it.
    if (IsBlu(side)) match.controlliGiocatoreCPU = touch;
    return canna;
}

}  // namespace brenvale::fishing

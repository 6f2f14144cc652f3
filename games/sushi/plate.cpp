#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/sushi/BlurRadialeSushi.h"
#include "games/sushi/Content.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/PieceLook.h"
#include "games/sushi/Sashimi.h"
#include "games/sushi/layout.h"
#include "games/sushi/parts.h"

namespace brenvale::sushi {
namespace {

/// The share of new pieces that are rice balls.
constexpr float kRiceBalls = 0.2F;

/// The blur shows from a crawl and is whole at the fastest spin a set can take, so that a set that starts
/// at once at full speed finds it whole.
constexpr float kBlurFrom = 0.5F;
constexpr float kBlurWhole = 7;

/// One piece: a trigger on the pieces' layer that meets the computer's cue alone, and its picture in a child,
/// which the look may squash without touching the collider.
void piece(Node& node) {
    node.onLayer(kPieceLayer);
    node.add<CircleCollider2D>(kPieceRadius)->setTrigger().ignoreLayers(~LayerMask(kCueLayer));
    Node& look = node.child("Look");
    roundShadow(look, kPieceRadius * 0.9F, 0.12F);
    const Ref<SpriteRenderer> sprite = picture(look, art::salmon, Order::kPiece + 10);
    const Ref<Sashimi> sashimi = node.add<Sashimi>();
    sashimi->percentualeOnigiri = kRiceBalls;
    sashimi->spriteRenderer = sprite;
    sashimi->spriteOnigiri = art::riceBall;
    const Ref<PieceLook> pieceLook = node.add<PieceLook>();
    pieceLook->sashimi = sashimi;
    pieceLook->look = look;
    pieceLook->kinds = {art::salmon, art::tamago, art::maki, art::shrimp};
}

}  // namespace

void plate(Node& root, ControllerSushi& match) {
    Node& table = root.child("Plate");
    shapedShadow(table, art::plate, {0.18F, -0.3F, 0}, Order::kGround + 4);
    // The plate itself turns, and the marks on its rim show how fast.
    Node& spinning = table.child("Spinning");
    const Ref<Rotazione> spin = spinning.add<Rotazione>();
    spin->timeIndipendent = false;
    spin->rotazione = {0, 0, 0};
    match.scriptRotazione = spin;
    picture(spinning, art::plate, Order::kGround + 5);
    for (int i = 0; i < ControllerSushi::kNumeroPezzi; ++i) {
        const float degrees = kFirstPieceDegrees + static_cast<float>(i) * 360 / kPiecesInASet;
        match.posizioniInizialiPezzi.at(static_cast<std::size_t>(i)) =
            marker(spinning, Vec3(onRing(degrees))).turned(degrees - 90);
    }
    match.modelloSushi = root.child("Sushi", piece).hidden();

    const Ref<BlurRadialeSushi> blur = table.add<BlurRadialeSushi>();
    blur->scriptRotazione = spin;
    blur->spriteEffettoVelocita = picture(table, art::blur, Order::kPiece + 20);
    blur->spriteEffettoVelocita->setColor(Color::white().withAlpha(0));
    blur->rotazioneMinimaPerEffetto = kBlurFrom;
    blur->rotazioneMassimaPerEffetto = kBlurWhole;
}

}  // namespace brenvale::sushi

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/money-grab/BanconotaStrappata.h"
#include "games/money-grab/Cassaforte.h"
#include "games/money-grab/Content.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/RampinoRubasoldi.h"
#include "games/money-grab/TavoloRubasoldi.h"
#include "games/money-grab/Trascinabile.h"
#include "games/money-grab/entry.h"
#include "games/money-grab/layout.h"
#include "games/money-grab/parts.h"

namespace brenvale::money_grab {
namespace {

/// Points that win; more makes a longer match.
constexpr int kWinningScore = 25;
/// Seconds between pieces.
constexpr float kSpawnSeconds = 1.8F;
/// The computer's most claws at once, and its reaction in seconds (shortest, longest), at each level. A quick
/// player banks a piece in under a second, so the share of reactions quicker than that sets the level: almost
/// none at Easy, about a quarter at Medium, more than a third at Hard.
constexpr int kEasyClaws = 1;
constexpr int kMediumClaws = 2;
constexpr int kHardClaws = 3;
constexpr Vec2 kEasyReaction{1.4F, 2.6F};
constexpr Vec2 kMediumReaction{0.5F, 1.6F};
constexpr Vec2 kHardReaction{0.45F, 1.35F};
/// Claws in the pool: room for every finger of both players and the computer's claws.
constexpr int kClaws = 14;
/// The share of the way to its goal that money covers a second.
constexpr float kMoneySpeed = 10;
/// The push that throws a torn note's halves apart, in world units of force.
constexpr float kTearPush = 150;

/// Drawing order: the safes under the money, the claws over it.
constexpr int kSafeOrder = Order::kPiece;
constexpr int kMoneyOrder = Order::kPiece + 5;
constexpr int kClawOrder = Order::kAbove;
/// The claw's line, in world units wide.
constexpr float kClawLineWidth = 0.12F;

/// The side's safe, turned to read from its end, with its mouth toward the table.
Ref<Cassaforte> safe(Node& root, Ref<ControllerRubasoldi> match, Giocatore side) {
    Node& node =
        root.child(bySide(side, "Red safe", "Blue safe")).at(forSide(side, kSafe)).onLayer(kSafeLayer);
    node.setLocalEuler({0, 0, uprightFor(side)});
    node.add<BoxCollider2D>(kSafeMouth)->setTrigger();
    const Ref<Cassaforte> cassaforte = node.add<Cassaforte>();
    cassaforte->giocatore = side;
    cassaforte->controllerLivello = match;
    cassaforte->suonoSoldi = sound::coins;
    Node& mesh = node.child("Mesh");
    picture(mesh, bySide(side, art::safeRed, art::safeBlue), kSafeOrder);
    cassaforte->meshCassaforte = mesh;
    return cassaforte;
}

/// A coin or a banknote, stored inactive; the controller makes the money from it.
Tree money(Ref<ControllerRubasoldi> match, Ref<Node> torn, bool banknote) {
    return [match, torn, banknote](Node& node) {
        node.onLayer(kMoneyLayer);
        node.add<Body2D>()->setKinematic();
        Ref<Collider2D> collider;
        if (banknote)
            collider = node.add<BoxCollider2D>(kNote);
        else
            collider = node.add<CircleCollider2D>(kCoinRadius);
        collider->setTrigger().ignoreLayers(LayerMask(kMoneyLayer));
        const Ref<Trascinabile> piece = node.add<Trascinabile>();
        piece->velocita = kMoneySpeed;
        piece->isBanconota = banknote;
        piece->modelloBanconotaStrappata = torn;
        piece->controllerLivello = match;
        piece->colliderOggetto = collider;
        piece->suonoStrappo = sound::tear;
        Node& mesh = node.child("Mesh");
        piece->spriteRenderer = picture(mesh, banknote ? art::note : art::coin, kMoneyOrder);
        piece->mesh = mesh;
        const Ref<Touchable> touch = makeTouchable(node);
        touch->eventiTocco.onPress.bind(piece, &Trascinabile::OnPress);
        touch->eventiTocco.onRelease.bind(piece, &Trascinabile::OnRelease);
        touch->eventiTocco.onCancel.bind(piece, &Trascinabile::OnRelease);
    };
}

/// The two halves of a torn note, which fly apart along its up axis.
void tornNote(Node& node) {
    const Ref<BanconotaStrappata> torn = node.add<BanconotaStrappata>();
    torn->potenzaGravita = kTearPush;
    const auto half = [&node](const char* name, Sprite sprite) {
        Node& piece = node.child(name);
        const Ref<Body2D> body = piece.add<Body2D>();
        body->setGravityScale(0).setDrag(3);
        return std::pair{body, picture(piece, sprite, kMoneyOrder)};
    };
    std::tie(torn->pezzoUno, torn->pezzoUnoSpriteRenderer) = half("Top", art::tornTop);
    std::tie(torn->pezzoDue, torn->pezzoDueSpriteRenderer) = half("Bottom", art::tornBottom);
}

/// A claw of the pool: paw, fingertip and the line between them, tinted by the side that pulls.
Tree claw(Ref<ControllerRubasoldi> match) {
    return [match](Node& node) {
        const Ref<RampinoRubasoldi> rampino = node.add<RampinoRubasoldi>();
        rampino->controllerLivello = match;
        rampino->linea = node.child("Line").add<LineRenderer>();
        rampino->linea->setPointCount(2).setWidth(kClawLineWidth).setOrder(kClawOrder);
        Node& paw = node.child("Paw");
        rampino->zampaSpriteRenderer = picture(paw, art::paw, kClawOrder + 2);
        rampino->zampa = paw;
        Node& tip = node.child("Tip");
        rampino->ditoSpriteRenderer = picture(tip, art::tip, kClawOrder + 1);
        rampino->dito = tip;
    };
}

/// The table answers every finger, and counts them.
void table(Node& root) {
    Node& node = root.child("Table");
    const Ref<TavoloRubasoldi> tavolo = node.add<TavoloRubasoldi>();
    const Ref<Touchable> area = touchArea2D(node, Vec2{}, widestView(kField));
    area->eventiTocco.onPress.bind(tavolo, &TavoloRubasoldi::AggiungiTocco);
    area->eventiTocco.onRelease.bind(tavolo, &TavoloRubasoldi::RimuoviTocco);
    area->eventiTocco.onCancel.bind(tavolo, &TavoloRubasoldi::RimuoviTocco);
}

Ref<ParticleEmitter> sparkles(Node& root) {
    return particles(root.child("Sparkles"), kClawOrder - 1,
                     {.sprite = art::sparkle,
                      .burst = 12,
                      .lifetime = {0.35F, 0.6F},
                      .speed = {1.5F, 4},
                      .size = {0.25F, 0.45F},
                      .spin = {-300, 300},
                      .palette = {Palette::kSun, Palette::kCream}});
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerRubasoldi> match = root.add<ControllerRubasoldi>();
    match->punteggioPerVincere = kWinningScore;
    match->sogliaSpawn = kSpawnSeconds;
    match->rampiniMassimiEasyModeCPU = kEasyClaws;
    match->rampiniMassimiMediumModeCPU = kMediumClaws;
    match->rampiniMassimiHardModeCPU = kHardClaws;
    match->intervalloTempoReazioneEasyCPU = kEasyReaction;
    match->intervalloTempoReazioneMediumCPU = kMediumReaction;
    match->intervalloTempoReazioneHardCPU = kHardReaction;

    match->telecamera = camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    table(root);
    match->cassaforteRossa = safe(root, match, Giocatore::ROSSO);
    match->cassaforteBlu = safe(root, match, Giocatore::BLU);
    for (const Giocatore side : kSides) raccoon(root, match, side);
    match->latoSinistro = marker(root, {-kSpawnHalfWidth, 0, 0});
    match->latoDestro = marker(root, {kSpawnHalfWidth, 0, 0});

    Node& models = root.child("Models");
    Node& torn = models.child("Torn note", tornNote);
    torn.setActive(false);
    match->modelloMoneta = models.child("Coin", money(match, torn, /*banknote=*/false));
    match->modelloBanconota = models.child("Banknote", money(match, torn, /*banknote=*/true));
    match->modelloMoneta->setActive(false);
    match->modelloBanconota->setActive(false);
    match->containerSoldi = root.child("Money");
    match->particellaSpawn = sparkles(root);

    match->poolRampini = poolOf(root, "Claw", claw(match), kClaws);
    match->poolRampini->callbackInizializzazione.bind(match, &ControllerRubasoldi::PrendiRampini);
}

}  // namespace brenvale::money_grab

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/diamond-heist/Content.h"
#include "games/diamond-heist/ControllerDiamante.h"
#include "games/diamond-heist/ManoDiamante.h"
#include "games/diamond-heist/SparkleLook.h"
#include "games/diamond-heist/entry.h"
#include "games/diamond-heist/layout.h"
#include "games/diamond-heist/parts.h"

namespace brenvale::diamond_heist {
namespace {

/// Diamonds; more makes a longer match.
constexpr int kWinningScore = 5;
/// The room at night with the case on, and in the alarm's light with it off.
constexpr Color kCaseOnColor = Color::hex(0x4A3C6E);
constexpr Color kCaseOffColor = Color::hex(0xFFC53D);

/// Seconds of the case's slide off and of its way back.
constexpr float kCaseOffSeconds = 0.3F;
constexpr float kCaseOnSeconds = 1.4F;
/// Seconds with the case on before it slides off, the shortest and the longest.
constexpr float kShortestWait = 1.5F;
constexpr float kLongestWait = 5;
/// The computer's slowest reaction, in seconds, at no strength.
constexpr float kSlowestComputer = 0.9F;
/// The computer's strength at each level. Its chance part alone, up to 0.4 s, is about as slow as a quick
/// person, so the top of Hard reaches full strength to keep up.
constexpr Vec2 kMediumStrength{0.55F, 0.8F};
constexpr Vec2 kHardStrength{0.85F, 1};

/// Seconds of a hand's reach, of its way home with the diamond, and of its way home after a miss.
constexpr float kReachSeconds = 0.15F;
constexpr float kCarrySeconds = 0.8F;
constexpr float kSlowReturnSeconds = 1.8F;

/// The diamond's scale; the picture is 2 units across.
constexpr float kDiamondScale = 1.1F;
/// Where the diamond glints, on its own scale, when in its cycle, and how large.
struct Glint {
    Vec3 place;
    float offset;
    float size;
};
constexpr std::array kGlints{Glint{{-0.45F, 0.5F, 0}, 0, 1}, Glint{{0.55F, -0.3F, 0}, 0.9F, 0.7F}};
/// The gloves' scale, and how far and how often the waiting fingers twitch, in degrees and cycles a second.
constexpr float kGloveScale = 1.25F;
constexpr float kGloveSwayDegrees = 4;
constexpr float kGloveSwayRate = 0.7F;

/// The beams that cross behind the diamond, in degrees from the x axis; the first two shrink.
constexpr std::array kRayAngles{28.F, -28.F, 90.F};

/// The stone, with glints that come and go. It lies above the gloves, so that a hand seen carrying it
/// shows it in its palm.
Ref<Node> diamond(Node& root) {
    Node& node = root.child("Diamond").at(kDiamond).scaled(kDiamondScale);
    picture(node, art::diamond, Order::kPiece + 9);
    for (const Glint& glint : kGlints) {
        Node& twinkle = picture(node, art::sparkle, Order::kPiece + 10, glint.place)->node();
        const Ref<SparkleLook> look = twinkle.add<SparkleLook>();
        look->offset = glint.offset;
        look->size = glint.size;
    }
    return node;
}

std::vector<Ref<Node>> rays(Node& root) {
    std::vector<Ref<Node>> beams;
    Node& node = root.child("Rays").at(kDiamond);
    for (const float angle : kRayAngles) {
        Node& beam = node.child("Ray");
        beam.setLocalEuler({0, 0, angle});
        picture(beam, art::ray, Order::kPiece + 1);
        beams.emplace_back(beam);
    }
    picture(node, art::glow, Order::kPiece + 2);
    return beams;
}

Ref<Node> glassCase(Node& root) {
    Node& node = root.child("Case").at(kDiamond);
    picture(node, art::glassCase, Order::kPiece + 10);
    return node;
}

/// The hand that the side plays, its arm coming in from the side's end of the screen.
Ref<ManoDiamante> hand(Node& root, Ref<ControllerDiamante> match, Giocatore side) {
    Node& node = root.child(bySide(side, "Red hand", "Blue hand"));
    node.setLocalEuler({0, 0, uprightFor(side)});
    const Ref<ManoDiamante> mano = node.add<ManoDiamante>();
    mano->giocatore = side;
    mano->controllerDiamante = match;
    mano->velocitaPrendi = kReachSeconds;
    mano->curvaAnimazionePrendi = CurvaAnimazione::Logaritmica();
    mano->velocitaRitorna = kCarrySeconds;
    mano->curvaAnimazioneRitorna = CurvaAnimazione::Smooth();
    mano->velocitaRitornaPiano = kSlowReturnSeconds;
    mano->curvaAnimazioneRitornaPiano = CurvaAnimazione::Smooth();
    mano->suonoTeca = anyOf(sound::glass);
    mano->suonoPreso = sound::grab;

    Node& glove = node.child("Glove").at({0, kHandHomeY, 0});
    Node& shown = glove.child("Look").scaled(kGloveScale);
    picture(shown, bySide(side, art::gloveRed, art::gloveBlue), Order::kPiece + 8);
    picture(shown, art::sleeve, Order::kPiece + 7, {0, -0.9F, 0});
    swing(shown, kGloveSwayDegrees, kGloveSwayRate);
    mano->mano = glove;
    mano->posizioneDiamante = marker(node, {0, kHandReachY, 0});
    mano->posizioneImpatto = marker(node, {0, kImpactY, 0});
    mano->posizioneRiportoDiamante = marker(node, {0, kCarryY, 0});
    return mano;
}

/// A press anywhere in the side's half sends its hand.
Node& controls(Node& root, Ref<ManoDiamante> mano, Giocatore side) {
    Node& node = root.child(bySide(side, "Red controls", "Blue controls"));
    touchArea2D(node, halfOf(kField, side))->eventiTocco.onPress.bind(mano, &ManoDiamante::OnPress);
    return node;
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerDiamante> match = root.add<ControllerDiamante>();
    match->punteggioPerVincere = kWinningScore;
    match->velocitaTogliTeca = kCaseOffSeconds;
    match->curvaAnimazioneTogliTeca = CurvaAnimazione::Esponenziale();
    match->velocitaMettiTeca = kCaseOnSeconds;
    match->curvaAnimazioneMettiTeca = CurvaAnimazione::Smooth();
    match->velocitaMassimaCPU = kSlowestComputer;
    match->coloreTecaMessa = kCaseOnColor;
    match->coloreTecaTolta = kCaseOffColor;
    match->sogliaMinimaAlzaTeca = kShortestWait;
    match->sogliaMassimaAlzaTeca = kLongestWait;
    match->suonoDiamantePreso = sound::stolen;
    match->intervalloDifficoltaMedium = kMediumStrength;
    match->intervalloDifficoltaHard = kHardStrength;

    match->telecamera = camera2D(root, kField, kCaseOnColor);
    scenery(root, *match);
    picture(root, art::plinth, Order::kPiece, kDiamond);
    match->raggi = rays(root);
    match->diamante = diamond(root);
    match->teca = glassCase(root);
    match->posizioneTecaAlzata = marker(root, {kCaseAwayX, kDiamond.y, 0});
    match->manoRossa = hand(root, match, Giocatore::ROSSO);
    match->manoBlu = hand(root, match, Giocatore::BLU);
    controls(root, match->manoRossa, Giocatore::ROSSO);
    match->controlliGiocatoreCPU = controls(root, match->manoBlu, Giocatore::BLU);
}

}  // namespace brenvale::diamond_heist

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "games/cops-and-robbers/CharacterLook.h"
#include "games/cops-and-robbers/Content.h"
#include "games/cops-and-robbers/FascioTorcia.h"
#include "games/cops-and-robbers/layout.h"
#include "games/cops-and-robbers/parts.h"

namespace brenvale::cops_and_robbers {
namespace {

/// The body, so tuned that the push of every frame still reaches the top speed at 30 frames a second, when
/// only every other step gets one: a push of one step is 0.15 of the top speed and drag takes a twentieth a
/// step, so that half a push a step still outweighs the drag at the top speed. With more drag a character
/// at 30 frames a second falls short of its top speed; at 144, where a step gets two or three pushes, it
/// runs about a third over it.
constexpr float kMass = 13.3F;
/// Per second; more stops a character sooner once its stick is let go.
constexpr float kDrag = 3;
/// The colour of a thief's clothes, and of a guard's uniform.
constexpr Color kThiefClothes = Color::hex(0x8A84A6);
constexpr Color kGuardUniform = Color::hex(0xE9C98E);
/// The character's pictures are drawn at this size; the beam keeps its own.
constexpr float kMeshScale = 1.3F;
/// A guard's push and top speed, a little under a thief's in the light, so that a thief in the beam who runs
/// straight and clear can still be caught only by cornering. The push keeps the same share of the top speed
/// as a thief's, for which the body is tuned.
constexpr float kGuardTopSpeed = 3.6F;
constexpr float kGuardPush = 80 * kGuardTopSpeed;
/// A stride: seconds for two steps at the clip's own pace.
constexpr float kStride = 0.5F;

/// The torch's beam as its trigger sees it, at scale 1, from the lens; art/beam.svg draws the same.
const std::vector<Vec2> kBeamOutline{{-0.14F, 0}, {-1.3F, 4.1F}, {1.3F, 4.1F}, {0.14F, 0}};

// Places on the character, in world units from its middle, with its face up.
constexpr Vec3 kLeftShoulder{-0.64F, 0.06F};
constexpr Vec3 kGuardsShoulder{0.64F, 0.1F};
constexpr Vec3 kThiefsShoulder{0.64F, 0.02F};
constexpr Vec3 kHand{0, 0.6F};
constexpr Vec3 kLens{0, 0.2F};
constexpr Vec3 kBagOnTheBack{0.12F, -0.52F};
constexpr float kLegSpacing = 0.3F;
/// The bag's picture within the bag, which the rules grow to 1.4.
constexpr float kBagPicture = 0.6F;
/// The hat's mount is scaled so that the rules' places for the hat fall on the head.
constexpr float kHatMountScale = 0.1F;

// Sorting orders within a character.
constexpr int kLegs = Order::kPiece + 1;
constexpr int kArms = Order::kPiece + 2;
constexpr int kTorso = Order::kPiece + 4;
constexpr int kBib = Order::kPiece + 5;
constexpr int kBag = Order::kPiece + 6;
constexpr int kHands = Order::kPiece + 7;
constexpr int kHead = Order::kPiece + 8;
constexpr int kHat = Order::kPiece + 9;
/// Over the hat, so that a cap's peak never hides the eyes.
constexpr int kFace = Order::kPiece + 10;
constexpr int kBeam = Order::kGround + 5;

struct Rig {
    Node& mesh;
    Node& leftLeg;
    Node& rightLeg;
    Node& leftArm;
    Node& torso;
    Node& head;
};

void physique(Node& node, Personaggio& runner) {
    runner.body = node.add<Body2D>();
    runner.body->setGravityScale(0).setMass(kMass).setDrag(kDrag).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kCharacterRadius)->setMaterial({.friction = 0, .bounce = 0.1F});
}

Ref<SpriteRenderer> arm(Node& parent, PersonaggioGuardieLadri& character, Vec3 shoulder, const char* name) {
    Node& node = parent.child(name).at(shoulder);
    const Ref<SpriteRenderer> limb = picture(node, art::arm, kArms);
    picture(node, art::hand, kHands, kHand);
    character.rendererManiche.push_back(picture(node, art::sleeveThief, kHands));
    return limb;
}

Node& beam(Node& torch) {
    Node& node = torch.child("Beam").at(kLens).scaled(1 / kMeshScale).tagged(kBeamTag).onLayer(kBeamLayer);
    node.add<FascioTorcia>();
    node.add<PolygonCollider2D>(kBeamOutline)->setTrigger().ignoreLayers(~LayerMask(kCharacterLayer));
    picture(node, art::beam, kBeam);
    return node;
}

void rightArm(Node& mesh, PersonaggioGuardieLadri& character) {
    character.attaccoBraccioGuardia = marker(mesh, kGuardsShoulder);
    character.attaccoBraccioLadro = marker(mesh, kThiefsShoulder);
    Node& node = mesh.child("Right arm").at(kGuardsShoulder);
    character.braccio = node;
    character.rendererBraccioDestro = picture(node, art::arm, kArms);
    picture(node, art::hand, kHands, kHand);
    character.rendererManiche.push_back(picture(node, art::sleeveThief, kHands));
    character.scriptCopiaAttributi = node.add<CopiaAttributi>();
    character.scriptCopiaAttributi->scala = character.scriptCopiaAttributi->rotazione = false;

    Node& torch = node.child("Torch").at(kHand + Vec3{0, 0.05F}).scaled(0);
    picture(torch, art::torch, kHands + 1);
    character.torcia = torch;
    character.fascioLuce = beam(torch);
}

Node& head(Node& mesh, PersonaggioGuardieLadri& character, CharacterLook& look) {
    Node& node = mesh.child("Head");
    picture(node, art::head, kHead);
    look.faces = {art::faceCalm,   art::faceBlink, art::faceKeen,
                  art::faceScared, art::faceGlad,  art::faceDizzy};
    look.face = picture(node, art::faceCalm, kFace);
    look.mask = picture(node, art::mask, kFace + 1)->node();
    Node& mount = node.child("Hat mount").scaled(kHatMountScale);
    character.rendererCappello = picture(mount, art::hatThief, kHat);
    character.rendererCappello->node().scaled(1 / kHatMountScale);
    character.cappelloLadro = art::hatThief;
    character.cappelloGuardia = art::hatGuard;
    character.gocceSudore = particles(node.child("Sweat"), kFace + 2,
                                      {.sprite = art::drop,
                                       .rate = 7,
                                       .loops = true,
                                       .lifetime = {0.4F, 0.6F},
                                       .speed = {1.2F, 2},
                                       .size = {0.18F, 0.26F},
                                       .radius = 0.3F,
                                       .gravity = {0, -4, 0},
                                       .endScale = 0.6F,
                                       .fadeOut = 0.3F});
    return node;
}

Rig dress(Node& node, PersonaggioGuardieLadri& character, Personaggio& runner, CharacterLook& look) {
    Node& mesh = node.child("Mesh").turned(uprightFor(runner.giocatore)).scaled(kMeshScale);
    runner.mesh = mesh;
    Node& leftLeg = picture(mesh, art::leg, kLegs, {-kLegSpacing, 0})->node();
    Node& rightLeg = picture(mesh, art::leg, kLegs, {kLegSpacing, 0})->node();
    character.rendererGambaSinistra = leftLeg.get<SpriteRenderer>();
    character.rendererGambaDestra = rightLeg.get<SpriteRenderer>();
    character.rendererBraccioSinistro = arm(mesh, character, kLeftShoulder, "Left arm");
    Node& leftArm = *character.rendererBraccioSinistro->node().parent();
    rightArm(mesh, character);
    character.rendererBusto = picture(mesh, art::torso, kTorso);
    runner.partiDaColorare.push_back(picture(character.rendererBusto->node(), art::bib, kBib));

    Node& bag = mesh.child("Bag").at(kBagOnTheBack).scaled(0);
    character.saccoSoldi = bag;
    look.bag = picture(bag, art::bag, kBag)->node();
    look.bag->scaled(kBagPicture);
    character.manicaLadro = art::sleeveThief;
    character.manicaGuardia = art::sleeveGuard;
    character.coloreLadro = kThiefClothes;
    character.coloreGuardia = kGuardUniform;
    return {mesh, leftLeg, rightLeg, leftArm, character.rendererBusto->node(), head(mesh, character, look)};
}

void animate(Personaggio& runner, const Rig& rig) {
    constexpr float kHalf = kStride / 2;
    constexpr Vec3 kAhead{0, 0.3F};
    constexpr Vec3 kBehind{0, -0.3F};
    runner.animazioneIdle = Clip("Idle", 1.8F)
                                .looping()
                                .squash(rig.torso, {{0, {1, 1}}, {0.9F, {1.04F, 0.96F}}, {1.8F, {1, 1}}})
                                .scale(rig.head, {{0, 1}, {0.9F, 1.04F}, {1.8F, 1}});
    runner.animazioneCorsa =
        Clip("Run", kStride)
            .looping()
            .move(rig.leftLeg, {{0, kAhead}, {kHalf, kBehind}, {kStride, kAhead}})
            .move(rig.rightLeg, {{0, kBehind}, {kHalf, kAhead}, {kStride, kBehind}})
            .turn(rig.leftArm, {{0, -22}, {kHalf, 22}, {kStride, -22}})
            .turn(rig.torso, {{0, 7}, {kHalf, -7}, {kStride, 7}})
            .scale(rig.head, {{0, 1}, {kHalf / 2, 1.06F}, {kHalf, 1}, {kHalf * 1.5F, 1.06F}, {kStride, 1}});
    runner.animazione = runner.node().add<ClipPlayer>();
}

void sideColours(Node& node, Personaggio& runner) {
    runner.partiDaColorare.push_back(picture(node, art::ring, Order::kShadow + 1));
    runner.partiDaColorare.back()->node().scaled(kMeshScale);
    runner.coloreRosso = Palette::kRed;
    runner.coloreBlu = Palette::kBlue;
}

void steering(Node& root, const Ref<Personaggio>& runner, ControllerGuardieLadri& match) {
    const Ref<JoystickMobile> stick = screenJoystick(root, runner->giocatore, StickPlace::Middle);
    stick->eventoOnKeep.bind(runner, &Personaggio::Corri);
    stick->eventoOnRelease.bind(runner, &Personaggio::Fermati);
    if (IsBlu(runner->giocatore)) match.controlliGiocatoreCPU = stick->node();
}

}  // namespace

Ref<PersonaggioGuardieLadri> character(Node& root, ControllerGuardieLadri& match, Giocatore side,
                                       TipoGuardieLadri role) {
    Node& node = root.child(bySide(side, "Red character", "Blue character"))
                     .at(forSide(side, kStart))
                     .tagged(kCharacterTag)
                     .onLayer(kCharacterLayer);
    const Ref<Personaggio> runner = node.add<Personaggio>();
    runner->giocatore = side;
    const Ref<PersonaggioGuardieLadri> character = node.add<PersonaggioGuardieLadri>();
    character->ruolo = role;
    character->personaggio = runner;
    character->controller = match;
    character->raycastLayerMask = LayerMask(kWallLayer);
    character->suonoMonetaPresa = sound::coin;
    character->velocitaGuardia = kGuardPush;
    character->velocitaMassimaGuardia = kGuardTopSpeed;
    character->tremolio = silentLoop(node.child("Tremble"), sound::tremble);

    physique(node, *runner);
    roundShadow(node, kCharacterRadius + 0.1F, 0.2F);
    sideColours(node, *runner);
    const Ref<CharacterLook> look = node.add<CharacterLook>();
    look->character = character;
    look->blinkEvery = bySide(side, 2.9F, 3.4F);
    look->sparkle = particles(node.child("Sparkle"), kFace + 3,
                              {.sprite = art::star,
                               .burst = 6,
                               .lifetime = {0.35F, 0.55F},
                               .speed = {5, 8},
                               .size = {0.35F, 0.55F},
                               .spin = {-300, 300},
                               .drag = 4,
                               .endScale = 0.4F});
    animate(*runner, dress(node, *character, *runner, *look));
    runner->Colora();
    character->eventoMonetaPresa.bind(look, &CharacterLook::pickedUp);
    character->eventoCatturato.bind(look, &CharacterLook::caught);
    steering(root, runner, match);
    return character;
}

}  // namespace brenvale::cops_and_robbers

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Palette.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/chameleons/Camaleonte.h"
#include "games/chameleons/Content.h"
#include "games/chameleons/TongueLook.h"
#include "games/chameleons/layout.h"
#include "games/chameleons/parts.h"

namespace brenvale::chameleons {
namespace {

// Seconds of a lick: out to the point, and back into the mouth.
constexpr float kLickOut = 0.15F;
constexpr float kLickBack = 0.25F;

// The tongue: its points, its waves while slack and how far they swing, in world units, and its width.
constexpr int kTonguePoints = 24;
constexpr int kTongueWaves = 2;
constexpr float kTongueSlack = 0.35F;
constexpr float kTongueWidth = 0.34F;
constexpr Color kTongue = Color::hex(0xEF7FA4);
/// Twice the ink outline's width, in world units.
constexpr float kTongueOutline = 0.14F;

/// Seconds of one breath, which swells the chameleon's sides.
constexpr float kBreath = 2.6F;

/// The eyes, either side of the neck, above the chameleon's middle.
constexpr Vec3 kLeftEye{-0.95F, 1.25F, 0};

// Drawing orders, from the tail up to the pupils.
constexpr int kBodyOrder = Order::kPiece + 2;
constexpr int kTongueOrder = Order::kPiece + 5;
constexpr int kHeadOrder = Order::kPiece + 8;
constexpr int kEyeOrder = Order::kPiece + 11;

/// The head looks straight up the field when at rest; its picture is turned back, so that it lies flat.
const Quat kHeadAtRest = Quat::lookRotation(Vec3::up(), -Vec3::forward());

void tongue(Node& chameleon, Camaleonte& lizard, Ref<Node> camera) {
    Node& node = chameleon.child("Tongue");
    const Ref<LineRenderer> line = node.add<LineRenderer>();
    line->setWidth(kTongueWidth).setColor(kTongue).setOrder(kTongueOrder);
    TongueLook& look = *node.add<TongueLook>();
    look.tongue = line;
    look.outline = node.child("Outline").add<LineRenderer>();
    look.outline->setWidth(kTongueWidth + kTongueOutline).setColor(Palette::kInk).setOrder(kTongueOrder - 1);
    Corda& rope = *node.add<Corda>();
    rope.lineRenderer = line;
    rope.risoluzione = kTonguePoints;
    rope.frequenzaCreste = kTongueWaves;
    rope.ampiezzaMassima = kTongueSlack;
    rope.offsetGuardaTelecamera = true;
    rope.telecamera = camera;
    rope.direzioneCordaTransform = node.child("Heading");
    rope.puntoIniziale = lizard.posizioneInizialeLingua;
    rope.puntoFinale = lizard.posizioneFinaleLingua;
    lizard.lingua = rope;
    picture(*lizard.posizioneFinaleLingua, art::tongueTip, kTongueOrder + 1);
}

/// One eye: a turret of skin, the eyeball and its pupil.
void eye(Node& chameleon, Camaleonte& lizard, float side) {
    Node& iris = marker(chameleon, {kLeftEye.x * -side, kLeftEye.y, 0});
    lizard.scriptColoraParti->listaSprite.push_back(picture(iris, art::turret, kEyeOrder));
    picture(iris, art::eyeball, kEyeOrder + 1);
    Node& pupil = picture(iris, art::pupil, kEyeOrder + 2)->node();
    (side < 0 ? lizard.iride : lizard.irideDestra) = iris;
    (side < 0 ? lizard.pupilla : lizard.pupillaDestra) = pupil;
}

}  // namespace

void chameleon(Node& root, ControllerCamaleonti& match, Ref<Node> camera) {
    Node& node = root.child("Chameleon").at(kChameleonHome);
    Camaleonte& lizard = *node.add<Camaleonte>();
    match.camaleonte = lizard;
    lizard.controller = match;
    lizard.libellula = match.libellulaCamaleonte;
    lizard.velocitaColpo = kLickOut;
    lizard.curvaColpo = CurvaAnimazione::Logaritmica();
    lizard.velocitaRitrarre = kLickBack;
    lizard.curvaRitrarre = CurvaAnimazione::Smooth();
    lizard.suonoSlurp = sound::slurp;
    lizard.suonoSchiocco = sound::snap;
    lizard.posizioneFuori = marker(root, kChameleonHidden);

    Node& body = node.child("Body");
    lizard.mesh = body;
    PartiDaColorare& colours = *node.add<PartiDaColorare>();
    lizard.scriptColoraParti = colours;
    colours.coloreRosso = Palette::kRed;
    colours.coloreBlu = Palette::kBlue;
    colours.onStart = true;
    Node& torso = body.child("Torso");
    colours.listaSprite.push_back(picture(torso, art::body, kBodyOrder));
    picture(torso, art::bodyMarks, kBodyOrder + 1);
    loop(torso, Clip("Breathe", kBreath)
                    .squash(torso, {{0, {1, 1}}, {kBreath / 2, {1.05F, 0.98F}}, {kBreath, {1, 1}}}));

    Node& head = body.child("Head").at(kNeck);
    head.setLocalRotation(kHeadAtRest);
    lizard.testa = head;
    Node& face = head.child("Face");
    face.setLocalRotation(kHeadAtRest.inverse());
    colours.listaSprite.push_back(picture(face, art::head, kHeadOrder));
    picture(face, art::headMarks, kHeadOrder + 1);

    lizard.posizioneInizialeLingua = marker(body, kNeck);
    lizard.posizioneFinaleLingua = marker(body, kNeck);
    tongue(body, lizard, camera);
    eye(body, lizard, -1);
    eye(body, lizard, 1);

    const float bottom = -widestView(kField).y / 2;
    const Ref<Touchable> area =
        touchArea2D(root.child("Chameleon touch"), {0, (bottom + kChameleonReachTop) / 2},
                    {widestView(kField).x, kChameleonReachTop - bottom});
    area->eventiTocco.onPress.bind(lizard, &Camaleonte::OnPress);
    lizard.triggerTouchable = area;
}

}  // namespace brenvale::chameleons

/*
 * Turns input into motion and contacts into damage, for a player or the computer. For a computer
 * robot onFrame feeds Muovi the direction last set by DecidiCPU or by a touched hazard, and the
 * speed cap follows. Both kinds of trigger end in PrendiDanno, which takes the same amount from
 * vita and from the controller's score. timerDanno weakens the input just after a hit, and
 * timerCanTap blocks it during a stun.
 */
#include "games/robot-arena/Robot.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "games/robot-arena/layout.h"

namespace brenvale::robot_arena {
namespace {

constexpr int kShotDamage = 10;
constexpr int kHazardDamage = 1;
constexpr float kRamAlignment = 0.5F;  // The cosine of 60 degrees.
constexpr float kBurstSize = 0.3F;
constexpr float kRedPitch = 1.05F;
constexpr float kBluePitch = 0.9F;
// Seconds between the computer's decisions at strength 0 and 1.
constexpr float kSlowestDecision = 2.3F;
constexpr float kQuickestDecision = 0.05F;
constexpr float kWanderRadius = 20;
constexpr float kCloseEnough = 0.3F;

}  // namespace

void Robot::Muovi(Vec2 input) {
    if (!controller->canTap || timerCanTap > 0) return;
    const float factor = IsInvulnerabile() ? velocitaAlternativa : 1;
    myRigid->setVelocity(myRigid->velocity() + input * (velocita * Time::realDelta() * factor));
    // A zero input has no angle, so the pointer keeps its last heading when the stick is let go.
    if (input != Vec2::zero()) direzione->setEuler({0, 0, signedAngle(Vec2::up(), input)});
}

void Robot::onFrame() {
    // Stun runs down even while canTap is off, whereas the steps after the return below stand
    // still.
    if (timerCanTap >= 0) timerCanTap -= Time::delta();
    if (!controller->canTap) return;
    if (CPU) {
        DecidiCPU();
        Muovi(direzioneCPU.xy());
    }
    LimitaVelocita();
    if (IsInvulnerabile()) timerDanno += Time::delta();
}

void Robot::LimitaVelocita() const {
    // With velocitaMassima 9 and strength 0.5, a computer robot is held to 4.5. The cap applies
    // during a stun too, so it also trims the speed gained from being rammed.
    const float cap = velocitaMassima * (CPU ? controller->difficoltaCalcolata : 1);
    if (myRigid->speed() > cap) myRigid->setVelocity(myRigid->velocity().normalized() * cap);
}

void Robot::PrendiDanno(int danno, bool cannone) {
    // A shot gets through the grace period and then starts a new one, so a hazard touched right
    // after it does nothing until tempoInvulnerabilita has passed.
    if (IsInvulnerabile() && !cannone) return;
    timerDanno = 0;
    MostraDanno();
    vita -= danno;
    controller->DiminuisciPunteggioGiocatore(giocatore, danno, /*chiamaCallbackVittoriaAutomatica=*/false);
    if (vita <= 0) controller->Vittoria(Inverso(giocatore));
}

void Robot::MostraDanno() const {
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, node().position(), kBurstSize);
    scriptColore->Lampeggia();
    particelleScintille->play();
    Play(suoniRobot, IsRosso(giocatore) ? kRedPitch : kBluePitch);
}

void Robot::onTriggerBegin2D(const Contact2D& contact) {
    Node& shot = contact.collider->node();
    if (!shot.hasTag(kShotTag)) return;
    shot.setActive(false);
    PrendiDanno(kShotDamage, /*cannone=*/true);
}

void Robot::onTriggerStay2D(const Contact2D& contact) {
    const Node& hazard = contact.collider->node();
    if (!hazard.hasTag(kHazardTag)) return;
    PrendiDanno(kHazardDamage, /*cannone=*/false);
    // Set even when the damage was ignored, so the computer keeps backing away from the hazard
    // until its next decision replaces this direction.
    direzioneCPU = node().position() - hazard.position();
}

void Robot::onCollisionBegin2D(const Contact2D& contact) {
    const Node& other = contact.collider->node();
    if (!other.hasTag(kRobotTag)) return;
    const Vec2 toOther = (other.position() - node().position()).xy().normalized();
    // Counts as a ram only if this robot moves within 60 degrees of the other's direction. In a
    // head-on crash both robots can pass this test and stun each other.
    if (dot(myRigid->velocity().normalized(), toOther) <= kRamAlignment) return;
    Robot& rammed = *other.get<Robot>();
    rammed.myRigid->addForce(toOther * potenzaSpinta);
    rammed.timerCanTap = tempoSpinta;
}

void Robot::DecidiCPU() {
    timerAzioneCPU += Time::delta();
    // Strength 0.5 gives 1.175 seconds. The interval is read before CalcolaDifficolta, which may
    // change the strength, so the wrap below uses the same value as the test.
    const float interval = lerp(kSlowestDecision, kQuickestDecision, controller->difficoltaCalcolata);
    if (timerAzioneCPU < interval) return;
    controller->CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
    timerAzioneCPU = repeat(timerAzioneCPU, interval);
    targetCPU = ScegliTarget();
    const Vec3 way = targetCPU - node().position();
    direzioneCPU = way.length() < kCloseEnough ? Vec3::zero() : way;
}

Vec3 Robot::ScegliTarget() const {
    if (!controller->roundAttivo) return Vec3::zero();
    const auto zone = TrovaSafeZonePiuVicina();
    // Its own position as target gives a way of length 0, which DecidiCPU turns into no steering
    // at all.
    if (!zone) return node().position();
    const Vec3 error = Random::insideUnitSphere().withZ(0);
    if (controller->impostazioneDifficolta == Difficolta::Easy) return error * kWanderRadius;
    // With an inverse strength of 0.5 and raggioStupidita 2, the aim lands at most 1 unit from the
    // zone.
    return zone->posizione->position() + error * (controller->difficoltaCalcolataInversa * raggioStupidita);
}

std::optional<ControllerRobotArena::SafeZone> Robot::TrovaSafeZonePiuVicina() const {
    std::optional<ControllerRobotArena::SafeZone> nearest;
    float shortest = kInfinity;
    for (const auto& zone : controller->listaSafeZone) {
        // Measured before sicura is tested, so each zone needs its posizione, safe or not. Of two
        // equally near zones the earlier in the list stays.
        const float away = distance(zone.posizione->position(), node().position());
        if (!zone.sicura || away >= shortest) continue;
        nearest = zone;
        shortest = away;
    }
    return nearest;
}

}  // namespace brenvale::robot_arena

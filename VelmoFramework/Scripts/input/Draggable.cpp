/*
 * Turns finger presses, moves and releases into spring forces on a 2D or 3D body. A press adds a
 * grip to listaVincoli, a keep refreshes that grip's anchor and target from the finger's ray, and
 * a release removes it. The handlers apply no force themselves: onPhysicsStep pulls each grip's
 * anchor toward its target. The body's drag changes with the first grip and goes back with the
 * last, so SetUp has to read the original values before a press replaces them.
 */
#include "VelmoFramework/Scripts/input/Draggable.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

/// Negative when the plane is behind the ray, and 0 when they are parallel.
float signedTravel(const Ray& ray, const Plane& plane) {
    const float approach = dot(ray.direction, plane.normal);
    // A ray that starts 5 in front of the plane and heads straight at it has approach -1, so the
    // travel is -5 / -1 = 5.
    return approximately(approach, 0) ? 0 : -plane.signedDistance(ray.origin) / approach;
}

}  // namespace

void Draggable::Vincolo::SetPosizione(Vec3 target) {
    posizione = target;
    if (!owner->limitaDistanzaMassimaVincolo) return;
    const OpzioniDistanzaMassima& limit = owner->opzioniDistanzaMassima;
    posizione = anchor + clampLength(target - anchor, limit.distanzaMassimaVincolo);
    if (!limit.distanzaMassimaCalcolataSuUnPiano || !owner->IsTriggerColliderMode()) return;
    // The chosen axis takes its raw value back after the clamp. With the anchor at the origin, a
    // limit of 5 turns (6, 8, 0) into (3, 4, 0), and excluding Y then gives (3, 8, 0).
    switch (limit.asseDaEscluderePerIlCalcoloDellaDistanza) {
        case Asse::X: posizione.x = target.x; break;
        case Asse::Y: posizione.y = target.y; break;
        case Asse::Z: posizione.z = target.z; break;
    }
}

// Also run by a press, since a virtual finger can land on a piece made in the same frame.
void Draggable::SetUp() {
    // The body must be read once only: a second run during a drag would store the held drag values
    // as the initial ones.
    if (std::exchange(isSetUp_, true)) return;
    FindBody();
    if (!telecamera) telecamera = Camera::main();
    lastCameraRotation_ = telecamera->node().rotation();
    lastCameraPosition_ = telecamera->node().position();
    nearClipPlane = telecamera->nearClip();
}

void Draggable::FindBody() {
    myRigid2D = node().get<Body2D>();
    myRigid = node().get<Body3D>();
    // A 2D body wins when the node has both kinds. With neither, the error is logged and
    // CanBeGrabbed refuses each press.
    if (myRigid2D) {
        dimensione = Dimensioni::Dimensione2D;
        opzioniRigidbodyIniziali = OpzioniRigidbody::Di(*myRigid2D);
    } else if (myRigid) {
        dimensione = Dimensioni::Dimensione3D;
        opzioniRigidbodyIniziali = OpzioniRigidbody::Di(*myRigid);
    } else {
        Log::error("DRAGGABLE: il gameobject non ha Rigidbody!");
    }
}

bool Draggable::CanBeGrabbed() const {
    if (numeroVincoli() >= vincoliMassimiSuOggetto || (!myRigid2D && !myRigid)) return false;
    return !(ignoraKinematic && (Is2D() ? myRigid2D->isKinematic() : myRigid->isKinematic()));
}

void Draggable::OnPress(const Tocco& tocco) {
    SetUp();
    if (!CanBeGrabbed()) return;
    // Must be tested before CreaVincolo adds the grip, or no press would count as the first.
    if (listaVincoli.empty()) {
        ApplicaOpzioniRigidbody(opzioniRigidbodyPreso);
        eventoOnBeginDrag.invoke(tocco);
    }
    Vincolo& vincolo = CreaVincolo(tocco);
    if (IsCameraPlaneMode()) distanzaDallOggetto = DistanzaDallOggettoAllaCamera(tocco, usaPianoOrthographic);
    if (usaPianoOrthographic) vincolo.pianoOrthographic = PlaneFacingCamera(tocco.posizioneWorld);
}

void Draggable::OnKeep(const Tocco& tocco) {
    Vincolo* vincolo = TrovaVincoloConToccoAssociato(tocco);
    if (vincolo == nullptr) return;
    // Comes before SetPosizione, which measures the distance limit from the anchor. When the ray
    // gives no target, the previous one stays.
    vincolo->anchor = AnchorOf(*vincolo);
    if (const auto target = TargetAlong(FingerRay(*vincolo))) vincolo->SetPosizione(*target);
}

void Draggable::OnRelease(const Tocco& tocco) {
    // A finger whose press was refused has no grip, so its release neither throws the body nor
    // ends another finger's drag.
    if (TrovaVincoloConToccoAssociato(tocco) == nullptr) return;
    DistruggiVincolo(tocco);
    if (!listaVincoli.empty()) return;
    ApplicaOpzioniRigidbody(opzioniRigidbodyIniziali);
    if (modificatorePotenzaThrow != 1) Throw();
    eventoOnEndDrag.invoke(tocco);
}

void Draggable::Throw() {
    if (Is2D()) {
        myRigid2D->setVelocity(myRigid2D->velocity() * modificatorePotenzaThrow);
    } else {
        myRigid->setVelocity(myRigid->velocity() * modificatorePotenzaThrow);
    }
}

Draggable::Vincolo& Draggable::CreaVincolo(const Tocco& tocco) {
    Vincolo& vincolo = listaVincoli.emplace_back();
    vincolo.owner = this;
    vincolo.tocco = tocco;
    vincolo.fingerIdTocco = tocco.fingerId;
    vincolo.posizione = tocco.posizioneWorld;
    // Kept in the node's space so that AnchorOf can find the same spot again after the body has
    // moved or turned.
    vincolo.posizioneIniziale = node().toLocal(tocco.posizioneWorld);
    // A physics step can come before the first keep.
    vincolo.anchor = AnchorOf(vincolo);
    return vincolo;
}

Draggable::Vincolo* Draggable::TrovaVincoloConToccoAssociato(const Tocco& tocco) {
    const auto found =
        std::ranges::find_if(listaVincoli, [&](const Vincolo& each) { return each.tocco == tocco; });
    return found == listaVincoli.end() ? nullptr : &*found;
}

void Draggable::DistruggiVincolo(const Tocco& tocco) {
    std::erase_if(listaVincoli, [&](const Vincolo& each) { return each.tocco == tocco; });
}

void Draggable::ApplicaOpzioniRigidbody(OpzioniRigidbody opzioniRigidbody) {
    if (myRigid) {
        myRigid->setDrag(opzioniRigidbody.drag).setAngularDrag(opzioniRigidbody.angularDrag);
    } else if (myRigid2D) {
        myRigid2D->setDrag(opzioniRigidbody.drag).setAngularDrag(opzioniRigidbody.angularDrag);
    }
}

float Draggable::DistanzaDallOggettoAllaCamera(const Tocco& tocco, bool sulPianoOrthographic) const {
    const Vec3 reference = PullsOwnPosition() ? node().position() : tocco.posizioneWorld;
    // The origin must match the start of the ray that FingerRay builds. A point grabbed at depth
    // 10 with a near plane of 0.3 gives 9.7, and 9.7 along that ray leads back to the point.
    const Vec3 origin = sulPianoOrthographic ? PuntoProiettatoSulPianoDellaCamera(tocco.posizioneWorld)
                                             : telecamera->viewportRay(tocco.posizioneScreen).origin;
    return distance(origin, reference);
}

Vec3 Draggable::PuntoProiettatoSulPianoDellaCamera(Vec3 puntoDaProiettare) const {
    const Node& camera = telecamera->node();
    const float depth = dot(puntoDaProiettare - camera.position(), camera.forward());
    // Slides the point along the view until its depth is nearClipPlane: from depth 10 with a near
    // plane of 0.3, it moves by -9.7.
    return puntoDaProiettare + camera.forward() * (nearClipPlane - depth);
}

Vec3 Draggable::AnchorOf(const Vincolo& vincolo) const {
    return PullsOwnPosition() ? node().position() : node().toWorld(vincolo.posizioneIniziale);
}

Plane Draggable::PlaneFacingCamera(Vec3 through) const {
    return {-telecamera->node().forward(), through};
}

/// With the plane, the ray runs straight along the view through the point that the finger shows on it.
Ray Draggable::FingerRay(const Vincolo& vincolo) {
    const Ray ray = telecamera->viewportRay(vincolo.tocco->posizioneScreen);
    if (!usaPianoOrthographic) return ray;
    distanzaDallOggettoNonProiettatoSulNearClipPlane = signedTravel(ray, vincolo.pianoOrthographic);
    const Vec3 onPlane = ray.pointAt(distanzaDallOggettoNonProiettatoSulNearClipPlane);
    return {PuntoProiettatoSulPianoDellaCamera(onPlane), telecamera->node().forward()};
}

std::optional<Vec3> Draggable::TargetAlong(const Ray& ray) const {
    if (IsCameraPlaneMode()) return ray.pointAt(distanzaDallOggetto);
    // The blocking mask is tested first and at any distance within distanzaRaycast, so a blocker
    // behind the wanted collider also holds the target still.
    if (bloccaRaycastSuCertiLayerMask && HitAlong(ray, layerMaskBloccaRaycast)) return std::nullopt;
    return HitAlong(ray, layerMaskCollider);
}

std::optional<Vec3> Draggable::HitAlong(const Ray& ray, LayerMask mask) const {
    if (Is2D()) {
        if (const Hit2D hit = Physics2D::intersectRay(ray, distanzaRaycast, mask)) return Vec3(hit.point);
    } else if (const Hit3D hit = Physics3D::raycast(ray, distanzaRaycast, mask)) {
        return hit.point;
    }
    return std::nullopt;
}

void Draggable::onPhysicsStep() {
    if (listaVincoli.empty()) return;
    // Runs once per step, ahead of the loop, because it overwrites the remembered camera pose.
    // Called for each grip, it would hide the move from all but the first.
    if (usaPianoOrthographic) WatchCamera();
    for (Vincolo& vincolo : listaVincoli) Pull(vincolo);
}

void Draggable::WatchCamera() {
    const Node& camera = telecamera->node();
    telecameraMossa = camera.rotation() != lastCameraRotation_ || camera.position() != lastCameraPosition_;
    lastCameraRotation_ = camera.rotation();
    lastCameraPosition_ = camera.position();
}

void Draggable::Pull(Vincolo& vincolo) {
    // With the defaults, a gap of 1 unit pulls with 50, while a gap of 3 would give 150 and is cut
    // to 100.
    const Vec3 force = clampLength((vincolo.posizione - vincolo.anchor) * potenza, forzaMassimaPerVincolo);
    // A force at the anchor can turn the body; with both options set it goes through addForce,
    // without a point.
    const bool turnsBody = !(centerOfMass && usaOffset);
    if (Is2D()) {
        if (turnsBody) return myRigid2D->addForceAt(force.xy(), vincolo.anchor.xy(), tipoForza2D);
        return myRigid2D->addForce(force.xy(), tipoForza2D);
    }
    // After a camera move the old plane no longer faces the view, so it is laid again through the
    // point being pulled, ready for the next FingerRay.
    if (usaPianoOrthographic && telecameraMossa)
        vincolo.pianoOrthographic = PlaneFacingCamera(vincolo.anchor);
    if (turnsBody) return myRigid->addForceAt(force, vincolo.anchor, tipoForza);
    myRigid->addForce(force, tipoForza);
}

}  // namespace brenvale

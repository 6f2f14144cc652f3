#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics3d/Body3D.h"

namespace brenvale {

/// Lets fingers drag its node's 2D or 3D body: each pulls the point that it grabbed, as if by a spring.
/// The tree binds a Touchable's onPress, onKeep and onRelease to the handlers of the same names.
class Draggable : public Component {
public:
    enum class Modalita {
        /// The target stays as far from the camera as it was at the press.
        CameraPlane,
        /// The target is where the finger's ray meets `layerMaskCollider`.
        TriggerCollider,
    };

    struct OpzioniRigidbody {
        float drag = 0;
        float angularDrag = 0;

        template <class Body>
        static OpzioniRigidbody Di(const Body& body) {
            return {body.drag(), body.angularDrag()};
        }
    };

    struct OpzioniDistanzaMassima {
        float distanzaMassimaVincolo = 10;
        /// In TriggerCollider mode, leaves one axis of the target unlimited.
        bool distanzaMassimaCalcolataSuUnPiano = false;
        Asse asseDaEscluderePerIlCalcoloDellaDistanza = Asse::Y;
    };

    /// One finger's grip.
    struct Vincolo {
        Ref<Draggable> owner;
        /// The target, in the world.
        Vec3 posizione;
        /// The grabbed point, in the node's space.
        Vec3 posizioneIniziale;
        /// The point of the world that is pulled toward the target.
        Vec3 anchor;
        ToccoRef tocco;
        int fingerIdTocco = 0;
        Plane pianoOrthographic;

        /// Sets the target, within the owner's distance limit.
        void SetPosizione(Vec3 target);
    };

    /// Taken from the node's body on the first frame.
    Dimensioni dimensione = Dimensioni::Dimensione3D;
    Modalita modalita = Modalita::CameraPlane;
    LayerMask layerMaskCollider;
    float distanzaRaycast = 100;
    bool limitaDistanzaMassimaVincolo = false;
    OpzioniDistanzaMassima opzioniDistanzaMassima;
    /// Pulls the node's own position to the finger. With `usaOffset` as well, the grabbed point follows the
    /// finger but the force acts on the centre of mass, so that the body does not turn.
    bool centerOfMass = false;
    bool usaOffset = false;
    /// 0 forbids grabbing.
    int vincoliMassimiSuOggetto = 5;
    /// Force for each world unit between anchor and target.
    float potenza = 50;
    float forzaMassimaPerVincolo = 100;
    bool ignoraKinematic = false;
    OpzioniRigidbody opzioniRigidbodyPreso{5, 10};
    /// Takes targets on the plane through the grabbed point that faces the camera.
    bool usaPianoOrthographic = true;
    /// In TriggerCollider mode, a ray that meets `layerMaskBloccaRaycast` leaves the target where it is.
    bool bloccaRaycastSuCertiLayerMask = false;
    LayerMask layerMaskBloccaRaycast;
    /// None: the main camera.
    Ref<Camera> telecamera;
    /// Multiplies the velocity when the last finger lets go.
    float modificatorePotenzaThrow = 1;
    ForceMode tipoForza = ForceMode::Force;
    ForceMode tipoForza2D = ForceMode::Force;
    /// At the first finger's press, and at the last one's release.
    EventoTocco eventoOnBeginDrag;
    EventoTocco eventoOnEndDrag;

    // Kept by the component; read only.

    OpzioniRigidbody opzioniRigidbodyIniziali;
    Ref<Body3D> myRigid;
    Ref<Body2D> myRigid2D;
    float distanzaDallOggetto = 0;
    float distanzaDallOggettoNonProiettatoSulNearClipPlane = 0;
    float nearClipPlane = 0;
    bool telecameraMossa = false;
    std::vector<Vincolo> listaVincoli;

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);

    int numeroVincoli() const { return static_cast<int>(listaVincoli.size()); }
    /// Lets go at once: no event, and the held drag values stay. A cancelled touch is never released, so
    /// call this together with Touchable::CancellaTuttiTocchi.
    void DistruggiTuttiVincoli() { listaVincoli.clear(); }
    /// What these two return is valid until `listaVincoli` changes.
    Vincolo& CreaVincolo(const Tocco& tocco);
    Vincolo* TrovaVincoloConToccoAssociato(const Tocco& tocco);
    void DistruggiVincolo(const Tocco& tocco);

    void ApplicaOpzioniRigidbody(OpzioniRigidbody opzioniRigidbody);
    float DistanzaDallOggettoAllaCamera(const Tocco& tocco, bool sulPianoOrthographic = false) const;
    Vec3 PuntoProiettatoSulPianoDellaCamera(Vec3 puntoDaProiettare) const;

    bool IsTriggerColliderMode() const { return modalita == Modalita::TriggerCollider; }
    bool IsCameraPlaneMode() const { return modalita == Modalita::CameraPlane; }
    bool Is2D() const { return dimensione == Dimensioni::Dimensione2D; }
    bool Is3D() const { return dimensione == Dimensioni::Dimensione3D; }

    void onFirstFrame() override { SetUp(); }
    void onPhysicsStep() override;

private:
    void SetUp();
    void FindBody();
    bool CanBeGrabbed() const;
    bool PullsOwnPosition() const { return centerOfMass && !usaOffset; }
    Vec3 AnchorOf(const Vincolo& vincolo) const;
    Plane PlaneFacingCamera(Vec3 through) const;
    Ray FingerRay(const Vincolo& vincolo);
    std::optional<Vec3> TargetAlong(const Ray& ray) const;
    std::optional<Vec3> HitAlong(const Ray& ray, LayerMask mask) const;
    void WatchCamera();
    void Pull(Vincolo& vincolo);
    void Throw();

    bool isSetUp_ = false;
    Quat lastCameraRotation_;
    Vec3 lastCameraPosition_;
};

}  // namespace brenvale

#pragma once

#include <string_view>
#include <vector>

#include "VelmoFramework/Scripts/input/Gesture.h"
#include "VelmoFramework/Scripts/input/IstanzaTap.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

class Camera;

/// The first four always fire. The others fire only when a tree has bound a listener (Event::bind).
struct EventiTocco {
    /// A pointer went down on the object.
    EventoTocco onPress;
    EventoTocco onEnter;
    /// In every poll, for every record: also for pointers that are off the object or never pressed it.
    EventoTocco onKeep;
    EventoTocco onExit;
    /// A pointer that had pressed the object was lifted. Its positions are those of the poll before.
    EventoTocco onRelease;
    EventoTocco onBeginDrag;
    EventoTocco onDrag;
    EventoTocco onTap;
    EventoTocco onLongPress;
    EventoTocco onSwipe;
    /// In place of the second tap of a pair.
    EventoTocco onDoubleTap;
    /// The record's last event: no release, tap or exit follows.
    EventoTocco onCancel;
};

/// All fire only when a tree has bound a listener.
struct EventiGesture {
    EventoGesture onGestureBegin;
    EventoGesture onGestureKeep;
    EventoGesture onPinchBegin;
    EventoGesture onPinchChanged;
    EventoGesture onPanBegin;
    EventoGesture onPanChanged;
    EventoGesture onRotateBegin;
    EventoGesture onRotateChanged;
    EventoGesture onGestureEnd;
    EventoGesture onGestureCancel;
};

/// Makes a node with a 2D or 3D collider answer to fingers, the mouse and virtual pointers.
///
///     auto touch = node.add<Touchable>();
///     touch->layerMask = node.layer();
///     touch->eventiTocco.onKeep.bind(paddle, &Paddle::OnKeep);
///
/// It keeps a Tocco for each pointer that goes down anywhere on the screen while it has room, so the other
/// player's fingers use up its slots too. Handlers may cancel touches, or hide or destroy the node.
/// Distances are in viewport units and times in real seconds.
class Touchable : public Component {
public:
    /// None: the main camera.
    Ref<Camera> telecamera;
    /// Must hold the object's layer, or nothing is ever touched. Nearer colliders in the mask hide it.
    LayerMask layerMask;
    float lunghezzaRaycast = 100;
    /// A pointer that finds either limit reached is ignored until it goes down again.
    int tocchiMassimiConsentiti = 2;
    int tocchiMassimiConsentitiSuQuestoTouchable = 2;
    bool onEnterContaComePremuto = false;
    bool onPressNonChiamaOnEnter = false;
    /// UI only ever blocks 3D objects.
    bool canPassThroughUI = false;
    bool runOnFixedUpdate = false;
    /// Refuses new fingers and mouse presses; those already held go on until they lift.
    bool permettiSoloTocchiVirtuali = false;

    float sogliaDistanzaDrag = 0.01f;
    float sogliaTempoTap = 0.26f;
    float sogliaTempoLongPress = 0.5f;
    float sogliaTempoSwipe = 0.3f;
    float sogliaDistanzaSwipe = 0.03f;
    float sogliaVelocitaSwipe = 0.2f;
    float sogliaTempoDoubleTap = 0.5f;
    float sogliaDistanzaDoubleTap = 0.03f;

    /// The first of pinch, pan and rotation to be recognised rules out the other two.
    bool permettiSoloUnGestureAllaVolta = false;
    float sogliaDistanzaPinch = 0.03f;
    float sogliaDistanzaPan = 0.02f;
    /// A pan begins only while the fingers' distance has changed by less than this.
    float sogliaDistanzaTocchiPan = 1;
    /// Degrees.
    float sogliaRotazione = 4;

    bool debug_log = false;

    EventiTocco eventiTocco;
    EventiGesture eventiGestures;

    // Kept by the component; read only.

    /// Oldest first.
    std::vector<ToccoRef> listaTocchi;
    std::vector<IstanzaTap> listaIstanzeTap;
    GestureRef gestureAttiva;
    /// The real time that the current poll stands for.
    float deltaTime = 0;
    bool is2dCollider = false;

    /// How many records are on the object now.
    int numeroTocchi() const;
    int numeroGestures() const { return gestureAttiva ? 1 : 0; }

    /// Both give none when a limit refuses the pointer. Enter and press have fired when they return.
    ToccoRef CreaTocco(int fingerId, Tocco::TipoTocco tipoTocco, Vec3 posizioneVirtualeIniziale = {},
                       bool usaPosizioneWorld = false);
    ToccoRef CreaToccoVirtuale(Vec3 posizioneVirtualePixelIniziale, bool usaPosizioneWorld = false);
    int TrovaFingerIdPerToccoVirtuale() const;
    ToccoRef TrovaToccoConFingerId(int fingerId) const;

    /// Lifts the pointer. Does nothing for none, or for a record that has ended already.
    void DistruggiTocco(ToccoRef tocco);
    void DistruggiTuttiTocchi();
    /// Like DistruggiTocco, but raises onCancel alone. The pointer is ignored until it goes down again.
    void CancellaTocco(ToccoRef tocco);
    void CancellaTuttiTocchi();

    void CreaGesture(ToccoRef tocco_1, ToccoRef tocco_2);
    void DistruggiGesture();
    void CancellaGesture();

    void CreaIstanzaTap(IstanzaTap tap) { listaIstanzeTap.push_back(tap); }
    /// Forgets `tap` when it is an element of `listaIstanzeTap`.
    void DistruggiIstanzaTap(const IstanzaTap& tap);

    void PrendiReference();
    /// One poll: makes and lifts records, then calls AggiornaTocchi.
    void UpdateLoop();
    void AggiornaTocchi();
    static bool CheckMouseInput();
    void DebugPrint(std::string_view mess) const;

    void onFirstFrame() override { PrendiReference(); }
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;

private:
    void PollFingers();
    void PollMouse();
    bool AcceptsRealPointers() const;
    bool HasRoom() const;
    void Drop(const ToccoRef& tocco);
    void AgeTaps();

    /// Lets a caller of handlers learn that one of them disabled the component, even if only for a moment.
    unsigned timesDisabled_ = 0;
};

}  // namespace brenvale

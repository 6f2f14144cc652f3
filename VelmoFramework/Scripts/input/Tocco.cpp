/*
 * Follows one pointer, be it mouse, finger or virtual, over its Touchable's object and turns its
 * course into events. Start takes the first positions and decides whether the touch counts as a
 * press; Update refreshes them, raises keep and checks for long press and drag. Distruggi settles
 * swipe, release and tap from the time and path added up so far, while Cancella raises just the
 * cancel event. oggettoPremuto gates the long press, drag, release, swipe and tap, and finito_
 * lets a handler end the record in the middle of an update.
 */
#include "VelmoFramework/Scripts/input/Tocco.h"

#include <algorithm>
#include <string>

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace brenvale {
namespace {

/// A body's node also answers for the colliders below it.
template <class Hit>
bool belongsTo(const Hit& hit, const Node& node) {
    return hit && (&hit.collider->node() == &node || (hit.body && &hit.body->node() == &node));
}

}  // namespace

Tocco::Tocco(Touchable& owner, int id, TipoTocco tipo, Vec3 posizioneVirtualeIniziale, bool usaPosizioneWorld)
    : fingerId(id), tipoTocco(tipo), manager(owner), oggetto(owner.node()) {
    // A virtual touch has no device to ask, so its position is stored here. The call reaches the
    // camera through manager, which the initialiser list has already set.
    if (tipo == TipoTocco::Virtuale) SetPosizioneVirtuale(posizioneVirtualeIniziale, usaPosizioneWorld);
}

bool Tocco::IsOverUI() const {
    if (tipoTocco == TipoTocco::Virtuale) return false;
    if (tipoTocco == TipoTocco::Touch && !Input::finger(fingerId)) return false;
    const EventSystem* eventSystem = world().findSystem<EventSystem>();
    return eventSystem != nullptr && eventSystem->isPointerOverUi(fingerId);
}

float Tocco::VelocitaMediaScreen() const {
    // A touch that ends before its first update has a time of 0, hence the guard. A path of 0.3 in
    // 0.2 s gives 1.5 per second.
    return tempoTocco > 0 ? distanzaPercorsaScreen / tempoTocco : 0;
}

float Tocco::VelocitaMediaWorld() const {
    return tempoTocco > 0 ? distanzaPercorsaWorld / tempoTocco : 0;
}

Vec3 Tocco::GetPixelPosition() const {
    if (tipoTocco == TipoTocco::Virtuale) return posizioneVirtuale;
    if (tipoTocco == TipoTocco::Mouse) return Input::mousePosition();
    const std::optional<Finger> finger = Input::finger(fingerId);
    return finger ? finger->position : Vec2::zero();
}

/// A camera that draws into a texture has viewport points of its own, which only pixels lead to.
Vec3 Tocco::GetViewportPosition() const {
    const Camera& camera = *manager->telecamera;
    if (camera.target()) return camera.screenToViewport(GetPixelPosition());
    if (tipoTocco == TipoTocco::Virtuale) return viewportVirtuale_;
    if (tipoTocco == TipoTocco::Mouse) return Input::mouseViewport();
    const std::optional<Finger> finger = Input::finger(fingerId);
    return finger ? finger->viewport : Vec2::zero();
}

Vec3 Tocco::GetScreenPosition(bool usaPosizionePixelInCache) const {
    // The cached point is a viewport point, whatever the parameter's name says. Using it lets the
    // world and screen positions of one update come from a single reading.
    const Vec3 point = usaPosizionePixelInCache ? posizioneViewport_ : GetViewportPosition();
    return {clamp01(point.x), clamp01(point.y), point.z};
}

Vec3 Tocco::GetWorldPosition(bool usaPosizionePixelInCache, bool controllaSeIsOnGameObject) {
    const auto point = PointOnObject(usaPosizionePixelInCache ? posizioneViewport_ : GetViewportPosition());
    if (controllaSeIsOnGameObject) SetIsOnGameObjectInCache(point.has_value());
    // Off the object the last posizioneWorld is returned, so TrackWorld then sees no movement.
    return point.value_or(posizioneWorld);
}

std::optional<Vec3> Tocco::PointOnObject(Vec3 viewport) {
    const Touchable& owner = *manager;
    const Ray ray = owner.telecamera->viewportRay(viewport);
    if (owner.is2dCollider) {
        const Hit2D hit = Physics2D::intersectRay(ray, owner.lunghezzaRaycast, owner.layerMask);
        if (!belongsTo(hit, *oggetto)) return std::nullopt;
        // The 2D hit point is flat, so the depth is taken from the object.
        return Vec3(hit.point, oggetto->position().z);
    }
    if (!owner.canPassThroughUI && IsOverUI()) return std::nullopt;
    const Hit3D hit = Physics3D::raycast(ray, owner.lunghezzaRaycast, owner.layerMask);
    // A hit on any other object counts as a miss. informazioniRaycast then keeps the last hit that
    // did belong to the object.
    if (!belongsTo(hit, *oggetto)) return std::nullopt;
    informazioniRaycast = hit;
    return hit.point;
}

void Tocco::SetPosizioneVirtuale(Vec3 posizione, bool usaPosizioneWorld) {
    const Camera& camera = *manager->telecamera;
    // The same point is kept in pixels and in viewport units, because GetPixelPosition and
    // GetViewportPosition each return one of them. Both are worked out with the camera as it is
    // now.
    posizioneVirtuale = usaPosizioneWorld ? camera.worldToScreen(posizione) : posizione;
    viewportVirtuale_ =
        usaPosizioneWorld ? camera.worldToViewport(posizione) : camera.screenToViewport(posizione);
}

void Tocco::SetIsOnGameObject(bool valore) {
    // inizializziato is false until Start ends, so with this option a touch that lands on the
    // object raises onPress without onEnter, while one that slides on later still raises onEnter.
    const bool enterIsMuted = manager->onPressNonChiamaOnEnter && !inizializziato;
    // Both events go out before isOnGameObject changes, so a listener still reads the old value.
    if (valore && !isOnGameObject && !enterIsMuted) OnEnter();
    if (!valore && isOnGameObject) OnExit();
    isOnGameObject = valore;
}

void Tocco::Start() {
    tempoInizioTocco = static_cast<float>(Time::realNow());
    posizioneInizialePixel = posizionePixel = GetPixelPosition();
    // Must be filled before the next two calls, which are told to use the cached point.
    posizioneViewport_ = GetViewportPosition();
    posizioneInizialeWorld = posizioneWorld = GetWorldPosition(true, true);
    posizioneInizialeScreen = posizioneScreen = GetScreenPosition(true);

    const Vec3 object = oggetto->position();
    // The object's position minus the touch's: an object at x 5 touched at 4.8 gives 0.2. Adding
    // this to a later touch position moves the object without a jump to the finger.
    offsetToccoInizialeWorld = object - posizioneWorld;
    offsetToccoInizialeScreen =
        manager->telecamera->worldToViewport(object).withZ(object.z) - posizioneScreen;

    CheckIsOnGameObject();
    if (isOnGameObject) {
        oggettoPremuto = true;
        OnPress();
    }
    inizializziato = true;
}

// Any handler may end the record, and then nothing more may be heard of it.
void Tocco::Update() {
    if (finito_) return;
    posizionePixel = GetPixelPosition();
    posizioneViewport_ = GetViewportPosition();
    TrackWorld();
    TrackScreen();
    CheckIsOnGameObject();
    if (finito_) return;
    // Added before OnKeep and the long press check, so both see the time including this update.
    tempoTocco += manager->deltaTime;
    OnKeep();
    if (oggettoPremuto && !finito_) CheckLongPress();
    if (oggettoPremuto && !finito_) CheckDrag();
}

void Tocco::TrackWorld() {
    const Vec3 point = GetWorldPosition(true, true);
    // The old change must be saved before it is overwritten, as the smoothed value is the mean of
    // the two: 0.02 and 0.04 give 0.03.
    deltaPosizioneWorldFramePrecedente = deltaPosizioneWorld;
    deltaPosizioneWorld = point - posizioneWorld;
    deltaPosizioneWorldSmooth = (deltaPosizioneWorldFramePrecedente + deltaPosizioneWorld) * 0.5f;
    posizioneWorld = point;
    distanzaPercorsaWorld += deltaPosizioneWorld.length();
}

void Tocco::TrackScreen() {
    const Vec3 point = GetScreenPosition(true);
    deltaPosizioneScreenFramePrecedente = deltaPosizioneScreen;
    deltaPosizioneScreen = point - posizioneScreen;
    deltaPosizioneScreenSmooth = (deltaPosizioneScreenFramePrecedente + deltaPosizioneScreen) * 0.5f;
    posizioneScreen = point;
    // Adds up the path and not the straight distance: 0.1 to the right and 0.1 back make 0.2.
    // IsSwipe and VelocitaMediaScreen work from this sum.
    distanzaPercorsaScreen += deltaPosizioneScreen.length();
}

void Tocco::CheckLongPress() {
    // Raised at most once per touch, and no more after a drag has begun.
    if (hasLongPressed || hasDragged || tempoTocco < manager->sogliaTempoLongPress) return;
    OnLongPress();
    hasLongPressed = true;
}

void Tocco::CheckDrag() {
    if (deltaPosizioneScreen == Vec3::zero()) return;
    // Measured from the starting point, so a finger that returns within the threshold raises no
    // onDrag there, though hasDragged stays true and still rules out a tap.
    if (distance(posizioneScreen, posizioneInizialeScreen) <= manager->sogliaDistanzaDrag) return;
    if (!hasDragged) {
        OnBeginDrag();
        hasDragged = true;
    }
    // The update that begins a drag also raises onDrag, unless the onBeginDrag handler ended the
    // touch.
    if (!finito_) OnDrag();
}

/// False when the record had ended already.
bool Tocco::Finish() {
    if (std::exchange(finito_, true)) return false;
    tempoFineTocco = static_cast<float>(Time::realNow());
    return true;
}

void Tocco::Distruggi() {
    if (!Finish()) return;
    // A touch that never counted as a press ends without release, swipe or tap. For the others the
    // order is swipe, release, then tap or double tap.
    if (oggettoPremuto) {
        OnRelease();
        CheckTap();
    }
    isDistrutto = true;
}

void Tocco::Cancella() {
    if (Finish()) OnCancel();
}

bool Tocco::IsSwipe() const {
    // The speed test multiplies instead of dividing, so a time of 0 does no harm. With limits of
    // 0.5 s, 0.1 distance and speed 1, a path of 0.3 in 0.2 s is a swipe, since 0.3 exceeds 0.2.
    return tempoTocco < manager->sogliaTempoSwipe && distanzaPercorsaScreen > manager->sogliaDistanzaSwipe &&
           distanzaPercorsaScreen > manager->sogliaVelocitaSwipe * tempoTocco;
}

void Tocco::CheckTap() {
    Touchable& owner = *manager;
    if (hasDragged || tempoTocco >= owner.sogliaTempoTap) return;
    if (const IstanzaTap* first = GetIstanzaTap()) {
        // The earlier tap is used up, so a third tap is not paired with it again. The pointer
        // leads into the owner's list and must not be used after this call.
        owner.DistruggiIstanzaTap(*first);
        OnDoubleTap();
        return;
    }
    // Raised at once, without waiting for a second tap, so a double tap is preceded by the onTap
    // of its first half.
    OnTap();
    // A disabled owner does not age its taps, so one remembered now would last until it came back.
    const bool wantsDoubleTaps = owner.debug_log || owner.eventiTocco.onDoubleTap.isBound();
    if (wantsDoubleTaps && owner.isActiveAndEnabled()) owner.CreaIstanzaTap(IstanzaTap(posizioneScreen.xy()));
}

const IstanzaTap* Tocco::GetIstanzaTap() const {
    const std::vector<IstanzaTap>& taps = manager->listaIstanzeTap;
    const auto found = std::ranges::find_if(taps, [this](const IstanzaTap& tap) {
        return distance(tap.posizioneScreen, posizioneScreen.xy()) < manager->sogliaDistanzaDoubleTap;
    });
    // Points into the owner's vector, so it holds only until that list changes.
    return found == taps.end() ? nullptr : &*found;
}

void Tocco::OnEnter() {
    // Lets a touch that slides onto the object drag, tap and release like a press, though onPress
    // is not raised for it. Set first, so onEnter listeners already see it.
    if (manager->onEnterContaComePremuto) oggettoPremuto = true;
    Raise(manager->eventiTocco.onEnter, "onEnter");
}

void Tocco::OnRelease() {
    if (IsSwipe()) {
        // Straight from start to end, whatever path was taken. Filled in before onSwipe and
        // onRelease, so listeners of both can read it.
        direzioneSwipeScreen = posizioneScreen - posizioneInizialeScreen;
        direzioneSwipeWorld = posizioneWorld - posizioneInizialeWorld;
        OnSwipe();
    }
    RaiseIfBound(manager->eventiTocco.onRelease, "onRelease");
}

void Tocco::OnPress() {
    Raise(manager->eventiTocco.onPress, "onPress");
}

void Tocco::OnKeep() {
    Raise(manager->eventiTocco.onKeep, "onKeep");
}

void Tocco::OnExit() {
    Raise(manager->eventiTocco.onExit, "onExit");
}

void Tocco::OnBeginDrag() {
    RaiseIfBound(manager->eventiTocco.onBeginDrag, "onBeginDrag");
}

void Tocco::OnDrag() {
    RaiseIfBound(manager->eventiTocco.onDrag, "onDrag");
}

void Tocco::OnTap() {
    RaiseIfBound(manager->eventiTocco.onTap, "onTap");
}

void Tocco::OnDoubleTap() {
    RaiseIfBound(manager->eventiTocco.onDoubleTap, "onDoubleTap");
}

void Tocco::OnLongPress() {
    RaiseIfBound(manager->eventiTocco.onLongPress, "onLongPress");
}

void Tocco::OnSwipe() {
    RaiseIfBound(manager->eventiTocco.onSwipe, "onSwipe");
}

void Tocco::OnCancel() {
    RaiseIfBound(manager->eventiTocco.onCancel, "onCancel");
}

void Tocco::Raise(const EventoTocco& evento, std::string_view name) const {
    Trace(name);
    evento.invoke(*this);
}

void Tocco::RaiseIfBound(const EventoTocco& evento, std::string_view name) const {
    // Logged before the binding test, so with debug_log on, events without listeners appear too.
    Trace(name);
    if (evento.isBound()) evento.invoke(*this);
}

void Tocco::Trace(std::string_view name) const {
    if (manager->debug_log) Log::info(std::to_string(fingerId).append(" ").append(name));
}

}  // namespace brenvale

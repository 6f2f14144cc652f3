/*
 * Polls fingers and mouse buttons, makes a record for each accepted pointer that goes down, and
 * ends it on the lift. A poll runs from onFrame or onPhysicsStep, as runOnFixedUpdate selects:
 * presses and lifts first, then the listed records, the gesture and the age of remembered taps.
 * Virtual pointers come in through CreaToccoVirtuale and share the same list and limits. Handlers
 * run inside these calls and may change the list, so walks over it use an index or a copy.
 */
#include "VelmoFramework/Scripts/input/Touchable.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

constexpr int kFirstVirtualId = -11;
constexpr int kLastVirtualId = -1000;

}  // namespace

// Keeps a camera that is already set. CreaToccoVirtuale calls this again, since a virtual press
// can come before the first frame.
void Touchable::PrendiReference() {
    if (!telecamera) telecamera = Camera::main();
    if (node().get<Collider2D>()) is2dCollider = true;
}

void Touchable::onFrame() {
    if (!runOnFixedUpdate) UpdateLoop();
}

void Touchable::onPhysicsStep() {
    if (runOnFixedUpdate) UpdateLoop();
}

void Touchable::onDisable() {
    ++timesDisabled_;
    CancellaTuttiTocchi();
    CancellaGesture();
    // Otherwise a tap made after the component is enabled again could pair with one from before.
    listaIstanzeTap.clear();
}

void Touchable::UpdateLoop() {
    deltaTime = Time::realDelta();
    PollFingers();
    PollMouse();
    AggiornaTocchi();
}

void Touchable::PollFingers() {
    for (const Finger& finger : Input::fingers()) {
        // Press comes before lift, so a finger that began and ended within one poll still gets
        // both.
        if (finger.began() && AcceptsRealPointers()) CreaTocco(finger.id, Tocco::TipoTocco::Touch);
        if (finger.ended()) DistruggiTocco(TrovaToccoConFingerId(finger.id));
    }
}

// Fingers shut out new presses, but a button that was held must still lift or its record would stay for good.
void Touchable::PollMouse() {
    for (const MouseButton button : kMouseButtons) {
        if (Input::mouseWentDown(button) && Input::fingerCount() == 0 && AcceptsRealPointers()) {
            CreaTocco(pointerId(button), Tocco::TipoTocco::Mouse);
        }
        if (Input::mouseWentUp(button)) DistruggiTocco(TrovaToccoConFingerId(pointerId(button)));
    }
}

/// Asked for each pointer, since the handlers of the one before may have changed the answer.
bool Touchable::AcceptsRealPointers() const {
    return !permettiSoloTocchiVirtuali && isActiveAndEnabled();
}

void Touchable::AggiornaTocchi() {
    // By index, and holding a share of each record: its handlers may change the list.
    for (std::size_t i = 0; i < listaTocchi.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const ToccoRef tocco = listaTocchi[i];
        tocco->Update();
    }
    // The local share keeps the gesture alive if its own handlers clear gestureAttiva.
    if (const GestureRef gesture = gestureAttiva) gesture->Update();
    AgeTaps();
}

void Touchable::AgeTaps() {
    for (IstanzaTap& tap : listaIstanzeTap) tap.tempoVita += deltaTime;
    // A tap whose age equals the threshold is still kept; only a greater age removes it.
    std::erase_if(listaIstanzeTap,
                  [this](const IstanzaTap& tap) { return tap.tempoVita > sogliaTempoDoubleTap; });
}

int Touchable::numeroTocchi() const {
    return static_cast<int>(
        std::ranges::count_if(listaTocchi, [](const ToccoRef& tocco) { return tocco->isOnGameObject; }));
}

// The first limit counts every listed record, the second only those on the object. With limits of
// 5 and 1, one finger on the object refuses the next pointer wherever it lands.
bool Touchable::HasRoom() const {
    return std::ssize(listaTocchi) < tocchiMassimiConsentiti &&
           numeroTocchi() < tocchiMassimiConsentitiSuQuestoTouchable;
}

ToccoRef Touchable::CreaTocco(int fingerId, Tocco::TipoTocco tipoTocco, Vec3 posizioneVirtualeIniziale,
                              bool usaPosizioneWorld) {
    if (!HasRoom()) return {};
    // Read before the old holder of this id is lifted, because its handlers can disable the
    // component too.
    const unsigned timesDisabledBefore = timesDisabled_;
    DistruggiTocco(TrovaToccoConFingerId(fingerId));

    ToccoRef tocco = ToccoRef::make(*this, fingerId, tipoTocco, posizioneVirtualeIniziale, usaPosizioneWorld);
    tocco->Start();
    // The record was not listed yet when onDisable cancelled the others, and no poll would see it lift.
    if (timesDisabled_ != timesDisabledBefore) tocco->Cancella();
    // A record that its own first handlers ended is returned but not listed, so callers must check
    // IsFinito and not just for none.
    if (tocco->IsFinito()) return tocco;

    listaTocchi.push_back(tocco);
    // Only the step from one record to two starts a gesture; a third pointer leaves the running
    // one alone.
    if (listaTocchi.size() == 2) CreaGesture(listaTocchi[0], listaTocchi[1]);
    return tocco;
}

ToccoRef Touchable::CreaToccoVirtuale(Vec3 posizioneVirtualePixelIniziale, bool usaPosizioneWorld) {
    PrendiReference();
    return CreaTocco(TrovaFingerIdPerToccoVirtuale(), Tocco::TipoTocco::Virtuale,
                     posizioneVirtualePixelIniziale, usaPosizioneWorld);
}

// Takes the free id nearest to -11: with -11 and -12 listed it gives -13. The search stops at
// -1000 whether or not that one is free.
int Touchable::TrovaFingerIdPerToccoVirtuale() const {
    int id = kFirstVirtualId;
    while (id > kLastVirtualId && TrovaToccoConFingerId(id)) --id;
    return id;
}

ToccoRef Touchable::TrovaToccoConFingerId(int fingerId) const {
    const auto found =
        std::ranges::find(listaTocchi, fingerId, [](const ToccoRef& tocco) { return tocco->fingerId; });
    return found == listaTocchi.end() ? ToccoRef() : *found;
}

// The record comes by value here and below: a handler may clear the variable that the caller passed.
void Touchable::DistruggiTocco(ToccoRef tocco) {  // NOLINT(performance-unnecessary-value-param)
    if (!tocco) return;
    // The record is still listed while its last handlers run. If one of them ends it again, the
    // inner call unlists it and the outer Drop finds nothing to erase.
    tocco->Distruggi();
    Drop(tocco);
}

void Touchable::CancellaTocco(ToccoRef tocco) {  // NOLINT(performance-unnecessary-value-param)
    if (!tocco) return;
    tocco->Cancella();
    Drop(tocco);
}

void Touchable::DistruggiTuttiTocchi() {
    // A copy, since each call erases from the list. Records that handlers add meanwhile are not in
    // it and stay.
    const std::vector<ToccoRef> held = listaTocchi;
    for (const ToccoRef& tocco : held | std::views::reverse) DistruggiTocco(tocco);
}

void Touchable::CancellaTuttiTocchi() {
    const std::vector<ToccoRef> held = listaTocchi;
    for (const ToccoRef& tocco : held | std::views::reverse) CancellaTocco(tocco);
}

void Touchable::Drop(const ToccoRef& tocco) {
    std::erase(listaTocchi, tocco);
    if (listaTocchi.size() <= 1) DistruggiGesture();
}

void Touchable::CreaGesture(ToccoRef tocco_1, ToccoRef tocco_2) {
    const GestureRef gesture = GestureRef::make(*this, std::move(tocco_1), std::move(tocco_2));
    // Stored before Start, so that handlers called from there can already find the gesture or end
    // it.
    gestureAttiva = gesture;
    gesture->Start();
    DebugPrint("Gesture creata!");
}

void Touchable::DistruggiGesture() {
    // Emptied before the call, so a handler that gets here again finds none and the gesture is not
    // ended twice.
    if (const GestureRef gesture = std::exchange(gestureAttiva, nullptr)) gesture->Distruggi();
}

void Touchable::CancellaGesture() {
    if (const GestureRef gesture = std::exchange(gestureAttiva, nullptr)) gesture->Cancella();
}

void Touchable::DistruggiIstanzaTap(const IstanzaTap& tap) {
    // Compares addresses, not values: a copy of a remembered tap matches nothing and removes
    // nothing.
    const auto found = std::ranges::find(listaIstanzeTap, &tap, [](const IstanzaTap& each) { return &each; });
    if (found != listaIstanzeTap.end()) listaIstanzeTap.erase(found);
}

bool Touchable::CheckMouseInput() {
    return Input::hasMouse();
}

void Touchable::DebugPrint(std::string_view mess) const {
    if (debug_log) Log::info(mess);
}

}  // namespace brenvale

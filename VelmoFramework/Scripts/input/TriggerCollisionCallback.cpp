/*
 * Turns the engine's contact callbacks into events that listeners can bind. Each callback picks
 * the event and log text for its phase and hands them to one of four helpers, for triggers or
 * collisions in 3D or 2D. The helper applies the filters, raises the event and then logs; a
 * contact that is filtered out leaves no trace in the log either.
 */
#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace brenvale {
namespace {

// One template serves Contact2D and Contact3D. A collider on an untagged child of a tagged body
// counts under the body's tag here, while the trigger helpers look at the child's own tag.
template <class Contact>
const Node& otherObject(const Contact& contact) {
    return contact.body ? contact.body->node() : contact.collider->node();
}

}  // namespace

// Either a 2D collider or a 2D body is enough. Without them the value set beforehand stays.
void TriggerCollisionCallback::onAttach() {
    if (node().get<Collider2D>() || node().get<Body2D>()) dimensione = Dimensioni::Bidimensionale2D;
}

bool TriggerCollisionCallback::AcceptsTag(const Node& other) const {
    // With usaTag on and an empty list nothing passes. A tag listed twice makes no difference.
    return !usaTag || std::ranges::count(compareTag.listaTag, other.tag()) > 0;
}

bool TriggerCollisionCallback::AcceptsImpact(float speed) const {
    // The threshold itself passes: at 2, a speed of 2 is accepted and 1.9 is dropped.
    return !usaSogliaImpatto || speed >= sogliaImpatto;
}

void TriggerCollisionCallback::Trigger(Collider3D& other, const EventoParametroTrigger& evento,
                                       std::string_view testo) const {
    if (!AcceptsTag(other.node())) return;
    evento.invoke(other);
    DebugPrint(testo);
}

void TriggerCollisionCallback::Trigger2D(Collider2D& other, const EventoParametroTrigger2D& evento,
                                         std::string_view testo) const {
    if (!AcceptsTag(other.node())) return;
    evento.invoke(other);
    DebugPrint(testo);
}

void TriggerCollisionCallback::Collisione(const Contact3D& contact, const EventoParametroCollisione& evento,
                                          std::string_view testo) const {
    // The length covers the whole relative velocity, so a glancing contact counts as much as a
    // head-on one of equal speed.
    if (!AcceptsTag(otherObject(contact)) || !AcceptsImpact(contact.relativeVelocity.length())) return;
    evento.invoke(contact);
    DebugPrint(testo);
}

void TriggerCollisionCallback::Collisione2D(const Contact2D& contact,
                                            const EventoParametroCollisione2D& evento,
                                            std::string_view testo) const {
    if (!AcceptsTag(otherObject(contact)) || !AcceptsImpact(contact.relativeVelocity.length())) return;
    evento.invoke(contact);
    DebugPrint(testo);
}

void TriggerCollisionCallback::DebugPrint(std::string_view testo) const {
    if (debugLog) Log::info(testo);
}

void TriggerCollisionCallback::onTriggerBegin3D(const Contact3D& contact) {
    Trigger(*contact.collider, eventiTrigger3D.eventoTriggerEnter, "Trigger enter 3D");
}

void TriggerCollisionCallback::onTriggerStay3D(const Contact3D& contact) {
    Trigger(*contact.collider, eventiTrigger3D.eventoTriggerStay, "Trigger stay 3D");
}

void TriggerCollisionCallback::onTriggerEnd3D(const Contact3D& contact) {
    Trigger(*contact.collider, eventiTrigger3D.eventoTriggerExit, "Trigger exit 3D");
}

void TriggerCollisionCallback::onCollisionBegin3D(const Contact3D& contact) {
    Collisione(contact, eventiCollisione3D.eventoCollisionEnter, "Collision enter 3D");
}

void TriggerCollisionCallback::onCollisionStay3D(const Contact3D& contact) {
    Collisione(contact, eventiCollisione3D.eventoCollisionStay, "Collision stay 3D");
}

// Speed is tested anew in each phase. With a threshold of 3, a contact that begins at 5 and ends
// at 1 raises enter but not exit, so listeners must not count on pairs.
void TriggerCollisionCallback::onCollisionEnd3D(const Contact3D& contact) {
    Collisione(contact, eventiCollisione3D.eventoCollisionExit, "Collision exit 3D");
}

void TriggerCollisionCallback::onTriggerBegin2D(const Contact2D& contact) {
    Trigger2D(*contact.collider, eventiTrigger2D.eventoTriggerEnter2D, "Trigger enter 2D");
}

void TriggerCollisionCallback::onTriggerStay2D(const Contact2D& contact) {
    Trigger2D(*contact.collider, eventiTrigger2D.eventoTriggerStay2D, "Trigger stay 2D");
}

// The tag is read at this moment, so one changed while the other object was inside decides whether
// exit follows enter.
void TriggerCollisionCallback::onTriggerEnd2D(const Contact2D& contact) {
    Trigger2D(*contact.collider, eventiTrigger2D.eventoTriggerExit2D, "Trigger exit 2D");
}

void TriggerCollisionCallback::onCollisionBegin2D(const Contact2D& contact) {
    Collisione2D(contact, eventiCollisione2D.eventoCollisionEnter2D, "Collision enter 2D");
}

void TriggerCollisionCallback::onCollisionStay2D(const Contact2D& contact) {
    Collisione2D(contact, eventiCollisione2D.eventoCollisionStay2D, "Collision stay 2D");
}

void TriggerCollisionCallback::onCollisionEnd2D(const Contact2D& contact) {
    Collisione2D(contact, eventiCollisione2D.eventoCollisionExit2D, "Collision exit 2D");
}

}  // namespace brenvale

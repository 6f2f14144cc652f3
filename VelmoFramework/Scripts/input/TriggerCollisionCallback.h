#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics2d/Contact2D.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale {

/// Passes its node's contacts on as events, filtered by tag and by speed of impact.
class TriggerCollisionCallback : public Component {
public:
    enum class Dimensioni { TreDimensioni3D, Bidimensionale2D };

    using EventoParametroTrigger = Event<Collider3D&>;
    using EventoParametroCollisione = Event<const Contact3D&>;
    using EventoParametroTrigger2D = Event<Collider2D&>;
    using EventoParametroCollisione2D = Event<const Contact2D&>;

    struct TagDaComparare {
        std::vector<std::string> listaTag;

        void AggiungiElemento() { listaTag.emplace_back(); }
    };
    struct EventiTrigger3D {
        EventoParametroTrigger eventoTriggerEnter;
        EventoParametroTrigger eventoTriggerStay;
        EventoParametroTrigger eventoTriggerExit;
    };
    struct EventiCollisione3D {
        EventoParametroCollisione eventoCollisionEnter;
        EventoParametroCollisione eventoCollisionStay;
        EventoParametroCollisione eventoCollisionExit;
    };
    struct EventiTrigger2D {
        EventoParametroTrigger2D eventoTriggerEnter2D;
        EventoParametroTrigger2D eventoTriggerStay2D;
        EventoParametroTrigger2D eventoTriggerExit2D;
    };
    struct EventiCollisione2D {
        EventoParametroCollisione2D eventoCollisionEnter2D;
        EventoParametroCollisione2D eventoCollisionStay2D;
        EventoParametroCollisione2D eventoCollisionExit2D;
    };

    /// Only describes the node: contacts of both kinds are passed on whatever it says.
    Dimensioni dimensione = Dimensioni::TreDimensioni3D;
    bool debugLog = false;
    /// Drops collisions whose relative speed is below `sogliaImpatto`. Triggers are not affected.
    bool usaSogliaImpatto = false;
    float sogliaImpatto = 0;
    /// Drops contacts whose other side has none of the tags: for a trigger that is the collider's node, and
    /// for a collision its body's when it has one.
    bool usaTag = false;
    TagDaComparare compareTag;

    EventiTrigger3D eventiTrigger3D;
    EventiCollisione3D eventiCollisione3D;
    EventiTrigger2D eventiTrigger2D;
    EventiCollisione2D eventiCollisione2D;

    void Trigger(Collider3D& other, const EventoParametroTrigger& evento, std::string_view testo) const;
    void Collisione(const Contact3D& contact, const EventoParametroCollisione& evento,
                    std::string_view testo) const;
    void Trigger2D(Collider2D& other, const EventoParametroTrigger2D& evento, std::string_view testo) const;
    void Collisione2D(const Contact2D& contact, const EventoParametroCollisione2D& evento,
                      std::string_view testo) const;
    void DebugPrint(std::string_view testo) const;
    bool Is3D() const { return dimensione == Dimensioni::TreDimensioni3D; }
    bool Is2D() const { return dimensione == Dimensioni::Bidimensionale2D; }

    void onAttach() override;
    void onTriggerBegin3D(const Contact3D& contact) override;
    void onTriggerStay3D(const Contact3D& contact) override;
    void onTriggerEnd3D(const Contact3D& contact) override;
    void onCollisionBegin3D(const Contact3D& contact) override;
    void onCollisionStay3D(const Contact3D& contact) override;
    void onCollisionEnd3D(const Contact3D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onTriggerStay2D(const Contact2D& contact) override;
    void onTriggerEnd2D(const Contact2D& contact) override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onCollisionStay2D(const Contact2D& contact) override;
    void onCollisionEnd2D(const Contact2D& contact) override;

private:
    bool AcceptsTag(const Node& other) const;
    bool AcceptsImpact(float speed) const;
};

}  // namespace brenvale

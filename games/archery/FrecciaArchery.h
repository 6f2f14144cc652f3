#pragma once

#include "app/match/Giocatore.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace brenvale::archery {

class ArcoArchery;

/// A pooled arrow. Shot, it flies a fixed distance along its up axis and destroys every target it crosses.
class FrecciaArchery : public Component {
public:
    /// World units that a shot flies; a longer flight carries it further past the targets.
    float distanza = 10;
    /// The flight's progress over its time, from 0 to 1.
    Curve curvaSparo;
    Ref<ArcoArchery> owner;
    /// The side that scores with it.
    Giocatore giocatore = Giocatore::ROSSO;

    /// Flies for `durata` seconds.
    void Lancia(float durata);
    /// Ends the flight: the owner hears of it, and the arrow hides.
    void Disattiva();
    /// Turns the arrow so that its up axis points that way, keeping its forward axis on the world's.
    void ImpostaDirezione(Vec3 direzione);

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::archery

#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/match/Giocatore.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace brenvale::archery {

class SchemaArchery;

/// A round target that the first arrow to cross it destroys.
class BersaglioArchery : public Component {
public:
    /// The pattern that it belongs to, which is told when it is hit.
    Ref<SchemaArchery> schema;
    /// What the arrows touch; off from the hit until the target stands again.
    Ref<CircleCollider2D> myCollider;
    Ref<Transizione> transizione;
    /// For the tree's effects, with the side that hit it.
    Event<Giocatore> eventoColpito;

    void Colpito(Giocatore giocatore);
    /// Stands the target up again.
    void Resetta();
};

}  // namespace brenvale::archery

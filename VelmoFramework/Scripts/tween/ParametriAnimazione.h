#pragma once

#include <utility>

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"

namespace brenvale {

/// The timing of one animation of a button or a transition, in seconds.
struct ParametriAnimazione {
    static constexpr float kDurata = 0.2F;

    float delay = 0;
    float durata = kDurata;
    Curve curva = CurvaAnimazione::Smooth();

    ParametriAnimazione() = default;
    /// An empty curve keeps the default one.
    ParametriAnimazione(float ritardo, float secondi = kDurata, Curve andamento = {})
        : delay(ritardo), durata(secondi) {
        if (!andamento.empty()) curva = std::move(andamento);
    }

    float DurataComplessiva() const { return durata + delay; }
};

}  // namespace brenvale

#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/scene/Node.h"

namespace brenvale::money_grab {

/// The table, which counts the fingers on it for the debug log.
class TavoloRubasoldi : public Component {
public:
    /// The fingers on the table.
    std::vector<ToccoRef> listaTocchiPresenti;

    void AggiungiTocco(const Tocco& tocco);
    void RimuoviTocco(const Tocco& tocco);
    void onFrame() override;

private:
    std::size_t contati_ = 0;
};

}  // namespace brenvale::money_grab

#pragma once

#include "app/shell/MenuInterfaccia.h"

namespace brenvale {

class Slider;

/// The options panel. The scene binds its sliders to OpzioniManager.
class MenuOpzioni : public MenuInterfaccia {
public:
    MenuOpzioni() : MenuInterfaccia(TipoMenu::Opzioni) {}

    Ref<Slider> sliderVolume;
    Ref<Slider> sliderRisoluzione;
    Ref<Slider> sliderFPSmassimi;

    /// Moves the sliders to the options in force; does nothing before those are loaded.
    void ImpostaSlider() const;
    void Chiudi() override { TornaAllaLista(); }
};

}  // namespace brenvale

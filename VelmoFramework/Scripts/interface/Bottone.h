#pragma once

#include <string>
#include <vector>

#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "VelmoFramework/Scripts/interface/ElementoBottone.h"
#include "engine/content/AudioClip.h"
#include "engine/ui/PointerHandlers.h"

namespace brenvale {

class ScrollView;
class Touchable;

/// A button that animates, sounds and calls back. On a canvas it takes the pointers of the touch targets on
/// its node and below, and leaves drags to a scroll view above it. In the world it listens to a Touchable.
///
///     auto bottone = node.add<Bottone>();
///     bottone->AggiungiElementoRuntime(Bottone::Elemento(node)).SCALA = true;
///     bottone->callback.onTap.evento.bind(menu, &Menu::Apri);
class Bottone : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    using Elemento = ElementoBottone;
    using TipoAnimazione = Elemento::TipoAnimazione;

    struct ParametriSuono {
        AudioClip suono{};
        float pitch = 1;
        float randomPitch = 0;
        float volume = 1;
    };

    struct Suono {
        enum class TipoSuono { OnPress, OnTap, OnLongPress, OnCancel, OnActivate, OnDeactivate };

        ParametriSuono onPress;
        ParametriSuono onTap;
        ParametriSuono onLongPress;
        ParametriSuono onCancel;
        ParametriSuono onActivate;
        ParametriSuono onDeactivate;

        const ParametriSuono& PrendiParametriInBaseAlTipoSuono(TipoSuono tipoSuono) const;
    };

    struct Callback {
        EventoWrapped onTap;
        /// Fires only when a tree has bound it, and then replaces the tap.
        EventoWrapped onLongPress;
        EventoWrapped onPress;
        /// Every frame from the press to the release, even after a cancel.
        EventoWrapped onKeep;
        EventoWrapped onRelease;
        /// Any cancel: the pointer left, a scroll view took it, or the button was disabled.
        EventoWrapped onExit;
        EventoWrapped onBeginDrag;
        EventoWrapped onDrag;
        EventoWrapped onEndDrag;
        EventoWrapped onAttiva;
        EventoWrapped onDisattiva;
    };

    bool attivo = true;
    /// Only stored: the tree binds its events to the handlers below.
    Ref<Touchable> touchable;
    /// Whether a new press is accepted.
    bool interactable = true;
    bool debug = false;
    bool SUONO = false;
    Suono suono;
    /// Real seconds.
    float sogliaLongPress = 0.5F;
    Callback callback;
    std::vector<Elemento> elementi;

    // For code and for a Touchable's events, whose touch they have no use for:
    // `eventiTocco.onPress.bind(bottone, &Bottone::OnPointerDown)`.

    void OnPointerDown();
    void OnPointerUp();
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnPointerExit();

    void Attiva(bool animazioneIstantantea = false);
    void Disattiva(bool animazioneIstantantea = false);
    void AttivaInterazione() { interactable = true; }
    void DisattivaInterazione() { interactable = false; }

    bool IsAttivo() const { return attivo; }
    bool IsInteractable() const { return interactable; }
    bool HasDragged() const { return hasDragged_; }
    bool HasLongPress() const { return callback.onLongPress.GetEventCount() > 0; }
    bool HasTouchable() const { return static_cast<bool>(touchable); }
    void SetTouchable(Ref<Touchable> area) { touchable = area; }
    void RimuoviTouchable() { touchable = {}; }
    void ImpostaTouchable() const {}
    void ImpostaValoriIniziali() const {}

    void Anima(TipoAnimazione tipoAnimazione, bool istantaneo = false) const;
    void Suona(Suono::TipoSuono tipoSuono) const;
    void DebugPrint(const std::string& mess) const;

    void OnPress();
    void OnKeep();
    void OnLongPress();
    void OnTap();
    void OnRelease();
    void OnCancel();

    // The result is valid until the next element is added.
    Elemento& AggiungiElemento() { return elementi.emplace_back(); }
    Elemento& AggiungiElementoRuntime(Elemento elemento) {
        return elementi.emplace_back(std::move(elemento));
    }
    /// Takes the present pose and colour of every element as its rest.
    void SalvaValoriIniziali();
    /// Shows the state that `attivo` says. While its tree is being built: at once, and with no callback.
    void ValoreAttivoCambiatoInspector();

    void onPointerDown(const PointerEvent& pointer) override;
    void onPointerUp(const PointerEvent& pointer) override;
    void onBeginDrag(const PointerEvent& pointer) override;
    void onDrag(const PointerEvent& pointer) override;
    void onEndDrag(const PointerEvent& pointer) override;
    void onPointerExit(const PointerEvent& /*pointer*/) override { OnPointerExit(); }

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    void onQuit() override { isApplicationQuitting_ = true; }

private:
    void ImpostaAttivo(bool valore, bool istantaneo);
    void AzzeraPressione();

    Ref<ScrollView> scrollRect_;
    float timerPremuto_ = 0;
    bool premuto_ = false;
    bool hasLongPressed_ = false;
    bool hasDragged_ = false;
    bool hasCanceled_ = false;  // An exit is a cancel too.
    bool isCreato_ = false;
    bool isApplicationQuitting_ = false;
};

}  // namespace brenvale

#pragma once

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// A spherical zone that shakes the Shakers inside it, most at its centre.
class VolumeShaker : public Component {
public:
    enum class TipoNotificaRegister { AlPrimoFrame, AllAttivazione, AllaCreazione, Manuale };
    enum class TipoNotificaUnregister { AllaDistruzione, AllaDisattivazione, Manuale };

    bool attivo = true;
    float intensitaAlCentro = 0.5F;
    /// Over distance / `raggio`.
    Curve curvaFalloff = CurvaAnimazione::LogaritmicaInversa();
    /// World units.
    float raggio = 10;
    /// Announces itself, at the two moments below, to the shakers in `Observer` mode.
    bool mandaEventiObserver = false;
    TipoNotificaRegister notificaRegister = TipoNotificaRegister::AlPrimoFrame;
    TipoNotificaUnregister notificaUnregister = TipoNotificaUnregister::AllaDistruzione;

    /// Both reach every shaker, inactive ones too.
    void RegistraVolume();
    void UnregistraVolume();

    /// What the zone adds at a world position; 0 while it is off, disabled or hidden.
    float IntensitaIn(Vec3 posizione) const;

    bool IsRegisterAlPrimoFrame() const { return notificaRegister == TipoNotificaRegister::AlPrimoFrame; }
    bool IsRegisterAllAttivazione() const { return notificaRegister == TipoNotificaRegister::AllAttivazione; }
    bool IsRegisterAllaCreazione() const { return notificaRegister == TipoNotificaRegister::AllaCreazione; }
    bool IsRegisterManuale() const { return notificaRegister == TipoNotificaRegister::Manuale; }
    bool IsUnregisterAllaDistruzione() const {
        return notificaUnregister == TipoNotificaUnregister::AllaDistruzione;
    }
    bool IsUnregisterAllaDisattivazione() const {
        return notificaUnregister == TipoNotificaUnregister::AllaDisattivazione;
    }
    bool IsUnregisterManuale() const { return notificaUnregister == TipoNotificaUnregister::Manuale; }
    /// Whether the app runs.
    static bool IsPlaying();

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace brenvale

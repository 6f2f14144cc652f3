#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace brenvale {

/// Copies of one object tree, made ahead of play. A copy is in use while it is active: deactivating it
/// gives it back.
///
///     Node& coins = root.child("Coins");
///     coins.child("Coin", buildCoin);  // The first child is the default template.
///     coins.add<PoolSystem>()->numeroOggetti = 20;
class PoolSystem : public Component {
public:
    /// Starts making the copies. Called again, it keeps those it has and only adds the missing ones.
    void Inizializza(Action callbackInizializzazioneRuntime = {});

    /// The first free copy, left as it is.
    Ref<Node> GetItemDisponibile();

    /// Places a free copy, then activates it. Nothing before the copies exist, or when none can be had.
    Ref<Node> Instantiate(Vec3 posizione, Quat rotazione, bool usaRotazioneInEulerAngles = false,
                          Vec3 rotazioneEuler = {});
    Ref<Node> Istanzia(Vec3 posizione) { return Instantiate(posizione, Quat::identity()); }
    Ref<Node> Istanzia(Vec3 posizione, Vec3 rotazioneLocale) {
        return Instantiate(posizione, Quat::identity(), true, rotazioneLocale);
    }
    Ref<Node> Instantiate(Vec3 posizione) { return Istanzia(posizione); }
    Ref<Node> Instantiate(Vec3 posizione, Vec3 rotazioneLocale) {
        return Istanzia(posizione, rotazioneLocale);
    }

    void DisattivaTutti();

    void onAttach() override;
    void onCreate() override;
    void onFirstFrame() override;

    /// A node built from a Tree.
    Ref<Node> modello;
    /// Hides the template before any of it has run.
    bool disattivaModello = true;
    /// How many copies to make, and afterwards how many there are.
    int numeroOggetti = 10;
    bool disattivaOggettiPool = true;
    /// The parent of the copies: the pool's own node by default, the scene's root when empty.
    Ref<Node> container;
    bool onStart = true;
    bool canExpand = true;
    bool inizializzato = false;
    /// Real seconds before the first copy, and after each one.
    float delay = 0.f;
    float tempoYieldCiclo = 0.f;
    Event<> callbackInizializzazione;
    /// In the order made. A take may append to it, so walk it by index. Destroyed copies are passed over.
    std::vector<Ref<Node>> oggettiPool;

private:
    Routine CreaCopie(Action alTermine);
    Ref<Node> AggiungiCopia();
};

}  // namespace brenvale

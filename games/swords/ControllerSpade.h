#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::swords {

class CPU_Spada;
class Spada;

/// A throwing duel. Each side draws its sword from its own end, drags it about its half and flicks it at the
/// targets behind the rival's sword: a blade that enters one scores for its side. Two blades that meet
/// break, so a held sword also parries. Each release brings that side a new sword.
class ControllerSpade : public ControllerLivello {
public:
    // Set by the tree.
    /// Seconds that the computer holds a sword before it throws, the least and the most, at each level.
    /// More gives the player longer to throw first and to parry.
    Vec2 intervalloSogliaPrimaDiLanciareCPUEasy;
    Vec2 intervalloSogliaPrimaDiLanciareCPUMedium;
    Vec2 intervalloSogliaPrimaDiLanciareCPUHard;
    /// Holds every sword and every broken blade.
    Ref<Node> containerSpade;
    /// Each side's stored sword, hidden, of which every sword of that side is a copy.
    Ref<Node> modelloSpadaRossa;
    Ref<Node> modelloSpadaBlu;
    /// The camera, shaken about the place it starts at.
    Ref<Node> telecamera;
    /// A throw, a break and a hit.
    std::vector<AudioClip> suoniSwish;
    std::vector<AudioClip> suoniClang;
    AudioClip suonoBersaglio;
    /// The computer's player, shown only in a match against it.
    Ref<CPU_Spada> scriptCPU;

    // The state of the match.
    /// The camera's place at the start, to which its shakes return.
    Vec3 posizioneInizialeTelecamera;
    /// Each side's current sword and its node.
    Ref<Spada> spadaRossa;
    Ref<Spada> spadaBlu;
    Ref<Node> spadaRossaObj;
    Ref<Node> spadaBluObj;

    void Avvio() override;
    /// Brings in a new sword for the side.
    void CreaSpada(Giocatore giocatore);
    /// Every finger on the field, each frame: each current sword follows only the finger that holds it.
    void OnKeep(const Tocco& tocco);
    /// A blade entered a target; `giocatore` is the side that did not throw it.
    void BersaglioColpito(Giocatore giocatore, const Node& bersaglio);
    void ScuotiCamera(float tempo);
    void SpadaLanciata();
    void LanciaSpadaRossa();
    /// Seconds, drawn from the chosen level's holding interval.
    float PrendiSogliaPrimaDiLanciare() const;
};

}  // namespace brenvale::swords

#pragma once

#include <vector>

namespace brenvale {

/// Draws every number of a range once before any comes again, and never the same one twice running.
class RandomizerNonRipete {
public:
    /// An empty range, for a member that gets its limits later.
    RandomizerNonRipete() = default;
    /// `massimo` itself is never drawn.
    RandomizerNonRipete(int minimo, int massimo) { AggiornaLimiti(minimo, massimo); }

    /// Starts a new cycle; the last number and the counts are kept.
    void AggiornaLimiti(int minimo, int massimo);

    /// Repeats the last number only when no other is left. An empty range warns and gives `minimo`.
    int Estrai();

    /// A number outside the range is ignored.
    void SetNumeroComeGiaEstratto(int indiceDaSegnare);
    void ResettaNumeriEstratti();
    /// Starts a new cycle when this one is complete.
    void ControllaSeTuttiEstratti();

    int GetUltimoNumeroEstratto() const { return ultimoNumeroEstratto_; }
    int GetNumeroEstrazioniEffettuate() const { return numeroEstrazioniEffettuate_; }
    bool HaEstrattoTuttiAlmenoUnaVolta() const { return haEstrattoTuttiAlmenoUnaVolta_; }

private:
    bool IsEstraibile(int numero) const;
    int ScegliNumero() const;

    int minimo_ = 0;
    int massimo_ = 0;
    std::vector<bool> listaNumeriEstratti_;
    int ultimoNumeroEstratto_ = 0;
    int numeroEstrazioniEffettuate_ = 0;
    bool haEstrattoTuttiAlmenoUnaVolta_ = false;
};

}  // namespace brenvale

#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "engine/math/Random.h"
#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {
namespace {

using VelmoFramework::ElementoCasuale;

/// Blue's back rank, which the computer would rather not leave open; and the rank from which a blue man
/// is crowned with its next step.
constexpr int kBlueBackRank = kLato - 1;
constexpr int kBeforeBlueCrowning = 1;

}  // namespace

void ControllerDama::MossaCPU() {
    if (listaPezziEligible.empty()) return;
    Ref<PezzoDama> pick = ElementoCasuale(listaPezziEligible);
    if (PrendiCasella(*pick)->coordinate.y == kBlueBackRank) pick = ElementoCasuale(listaPezziEligible);
    for (const Ref<PezzoDama>& piece : listaPezziEligible) {
        const bool isKeen = Random::value() < difficoltaCalcolata;
        if (isKeen && !piece->isKing && PrendiCasella(*piece)->coordinate.y == kBeforeBlueCrowning)
            pick = piece;
    }
    SelezionaPezzo(pick);
    MuoviPezzo(pick, *ElementoCasuale(listaCaselleEvidenziate));
}

void ControllerDama::MossaCatenaCPU() {
    if (!pezzoSelezionato || listaCaselleEvidenziate.empty()) return;
    MuoviPezzo(pezzoSelezionato, *ElementoCasuale(listaCaselleEvidenziate));
}

}  // namespace brenvale::checkers

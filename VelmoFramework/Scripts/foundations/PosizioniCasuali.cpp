/*
 * Draws random points from boxes and spheres, singly or in sets that keep a distance. Single draws
 * feed everything else: the set functions go through `GeneraPosizioniCasuali`, which wraps the
 * shape in a `Forma` and has `CercaPosto` draw again until a point fits among those already
 * placed. Both kinds of search are bounded by a number of tries, so a crowded shape ends in a
 * fallback and not in an endless loop.
 */
#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

/// The shape that a set of points is drawn from.
struct Forma {
    TipoPosizioneRandom tipo;
    std::optional<Sfera> sfera;
    std::optional<Box> box;

    // Must be false before `Estrai` is called, which dereferences the optional that belongs to
    // `tipo`.
    bool IsMancante() const {
        if (tipo == TipoPosizioneRandom::InsideBox) return !box;
        return (tipo == TipoPosizioneRandom::InsideSphere || tipo == TipoPosizioneRandom::OnSphere) && !sfera;
    }

    Vec3 Estrai() const {
        switch (tipo) {
            case TipoPosizioneRandom::InsideBox: return RandomInsideBox(*box);
            case TipoPosizioneRandom::InsideSphere: return RandomInsideSphere(*sfera);
            case TipoPosizioneRandom::OnSphere: return RandomOnSphere(*sfera);
        }
        return Vec3::zero();
    }
};

// Gives the first drawn point that is far enough from all of `occupati`, or nothing. A point
// exactly at the minimum distance is accepted.
std::optional<Vec3> CercaPosto(const Forma& forma, std::span<const Vec3> occupati, float distanzaMinima,
                               int nuoviTentativi) {
    // The first draw is not counted as a new try: with `nuoviTentativi` at 2 there are up to 3
    // draws, and with 0 there is still one.
    do {
        const Vec3 punto = forma.Estrai();
        const auto troppoVicino = [&](Vec3 altro) { return distance(punto, altro) < distanzaMinima; };
        if (std::ranges::none_of(occupati, troppoVicino)) return punto;
    } while (nuoviTentativi-- > 0);
    return std::nullopt;
}

}  // namespace

Vec3 RandomInsideBox(const Box& box) {
    // Each axis is drawn on its own. Braces evaluate left to right, so x, y and z take their
    // random numbers in that order.
    return {Random({box.xMinima, box.xMassima}), Random({box.yMinima, box.yMassima}),
            Random({box.zMinima, box.zMassima})};
}

Vec3 RandomInsideBox(float xMinima, float xMassima, float yMinima, float yMassima, float zMinima,
                     float zMassima) {
    return RandomInsideBox(Box(xMinima, xMassima, yMinima, yMassima, zMinima, zMassima));
}

Vec3 RandomInsideBox(Vec3 verticeUno, Vec3 verticeDue) {
    return RandomInsideBox(Box(verticeUno, verticeDue));
}

Vec3 RandomInsideBox(Vec3 posizioneDaNonIntersecare, float raggioPosizioniDaNonIntersecare, const Box& box,
                     int tentativiMassimi) {
    // Views the single obstacle as a span of one, so both forms share one search.
    return RandomInsideBox(std::span(&posizioneDaNonIntersecare, 1), raggioPosizioniDaNonIntersecare, box,
                           tentativiMassimi);
}

Vec3 RandomInsideBox(std::span<const Vec3> posizioniDaNonIntersecare, float raggioPosizioniDaNonIntersecare,
                     const Box& box, int tentativiMassimi) {
    // Here the count is the exact number of draws, unlike in `CercaPosto`; zero or less goes
    // straight to the warning.
    for (int tentativo = 0; tentativo < tentativiMassimi; ++tentativo) {
        const Vec3 punto = RandomInsideBox(box);
        const auto lontano = [&](Vec3 altro) {
            // Strict: a point exactly at the radius is refused. With no obstacles the first draw
            // is taken.
            return distance(punto, altro) > raggioPosizioniDaNonIntersecare;
        };
        if (std::ranges::all_of(posizioniDaNonIntersecare, lontano)) return punto;
    }
    Log::warning("RANDOM INSIDE BOX: non trovo punti che non intersechino gli ostacoli");
    // This fixed point is not tested against the box or the obstacles.
    return Vec3::zero();
}

Vec3 RandomInsideSphere(Vec3 origineSfera, float raggioSfera) {
    // Scales a point of the unit sphere, then shifts it: centre (10, 0, 0), radius 2 and a draw of
    // (0.5, 0, 0) give (11, 0, 0).
    return origineSfera + brenvale::Random::insideUnitSphere() * raggioSfera;
}

Vec3 RandomInsideSphere(const Sfera& sfera) {
    return RandomInsideSphere(sfera.origineSfera, sfera.raggioSfera);
}

Vec3 RandomOnSphere(Vec3 origineSfera, float raggioSfera) {
    return origineSfera + brenvale::Random::onUnitSphere() * raggioSfera;
}

Vec3 RandomOnSphere(const Sfera& sfera) {
    return RandomOnSphere(sfera.origineSfera, sfera.raggioSfera);
}

std::vector<Vec3> GeneraPosizioniCasuali(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                         TipoPosizioneRandom tipoPosizioneRandom,
                                         const std::optional<Sfera>& sfera, const std::optional<Box>& box,
                                         int tentativiMassimi) {
    const Forma forma{tipoPosizioneRandom, sfera, box};
    if (forma.IsMancante()) {
        Log::warning("RANDOM: Non hai specificato la forma geometrica corretta!");
        return {};
    }
    std::vector<Vec3> posizioni;
    // The signed size makes a negative request end at once with an empty result.
    while (std::ssize(posizioni) < numeroPosizioniDaGenerare) {
        // The points placed so far are the obstacles for the next, so the first one always fits.
        // Placed points never move, so an unlucky layout can run out of room early.
        const auto posto = CercaPosto(forma, posizioni, distanzaMinimaTraPosizioni, tentativiMassimi);
        if (!posto) {
            Log::info("RANDOM: spazio esaurito. Ritorno un array più piccolo!");
            // Keeps what was placed: if the eighth of ten points finds no room, seven are
            // returned.
            break;
        }
        posizioni.push_back(*posto);
    }
    return posizioni;
}

std::vector<Vec3> RandomInsideBox(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                  const Box& box, int tentativiMassimi) {
    // Passes the matching shape along with its kind, so the missing-shape warning cannot arise
    // from here.
    return GeneraPosizioniCasuali(numeroPosizioniDaGenerare, distanzaMinimaTraPosizioni,
                                  TipoPosizioneRandom::InsideBox, std::nullopt, box, tentativiMassimi);
}

std::vector<Vec3> RandomInsideSphere(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                     const Sfera& sfera, int tentativiMassimi) {
    return GeneraPosizioniCasuali(numeroPosizioniDaGenerare, distanzaMinimaTraPosizioni,
                                  TipoPosizioneRandom::InsideSphere, sfera, std::nullopt, tentativiMassimi);
}

std::vector<Vec3> RandomOnSphere(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                 const Sfera& sfera, int tentativiMassimi) {
    return GeneraPosizioniCasuali(numeroPosizioniDaGenerare, distanzaMinimaTraPosizioni,
                                  TipoPosizioneRandom::OnSphere, sfera, std::nullopt, tentativiMassimi);
}

}  // namespace brenvale::VelmoFramework

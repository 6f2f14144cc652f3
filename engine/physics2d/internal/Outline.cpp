/*
 * Splits an outline into convex parts by cutting off ears and then merging the triangles. Flat
 * corners are dropped, self-crossing outlines refused, and the rest made anticlockwise, because
 * the ear and convexity tests take a left turn as positive. Merging looks for shared sides by
 * exact equality, which works because corners are copied and never recalculated.
 */
#include "engine/physics2d/internal/Outline.h"

#include <algorithm>
#include <optional>

namespace brenvale::physics {
namespace {

/// Twice the area of a triangle too thin to count as a corner.
constexpr float kFlat = 1e-6f;

// Positive for a left turn, and twice the area of the triangle: (0,0), (1,0), (1,1) gives 1.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

Vec2 after(const Outline& outline, std::size_t corner) {
    return outline[(corner + 1) % outline.size()];
}

Vec2 before(const Outline& outline, std::size_t corner) {
    return outline[(corner + outline.size() - 1) % outline.size()];
}

float turnAt(const Outline& outline, std::size_t corner) {
    return turn(before(outline, corner), outline[corner], after(outline, corner));
}

void eraseCorner(Outline& outline, std::size_t corner) {
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(corner));
}

/// Takes repeated points too.
void dropFlatCorners(Outline& outline) {
    for (std::size_t i = 0; i < outline.size();) {
        if (std::abs(turnAt(outline, i)) > kFlat) {
            ++i;
        } else {
            eraseCorner(outline, i);
            // Removing a corner changes the turn at its neighbours, one of which may already have
            // passed, so the scan starts again. An outline without area ends up empty, since the
            // last two corners also have a turn of 0.
            i = 0;
        }
    }
}

bool crossesItself(const Outline& outline) {
    const auto straddles = [&](std::size_t line, std::size_t side) {
        const Vec2 a = outline[line];
        const Vec2 b = after(outline, line);
        return turn(a, b, outline[side]) * turn(a, b, after(outline, side)) < 0;
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Starting at i + 2 skips the next side. The last side also meets the first, but their
        // common corner gives a turn of 0, which does not count as straddling.
        for (std::size_t j = i + 2; j < outline.size(); ++j) {
            if (straddles(i, j) && straddles(j, i)) return true;
        }
    }
    return false;
}

/// An ear is a corner that can be cut off without touching the rest.
bool isEar(const Outline& outline, std::size_t corner) {
    const Vec2 a = before(outline, corner);
    const Vec2 b = outline[corner];
    const Vec2 c = after(outline, corner);
    return turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               // Points are compared by value, so a second corner at the same place does not block
               // the ear.
               if (p == a || p == b || p == c) return false;
               return turn(a, b, p) >= -kFlat && turn(b, c, p) >= -kFlat && turn(c, a, p) >= -kFlat;
           });
}

/// The shortest cut leaves the plumpest triangles.
std::optional<std::size_t> bestEar(const Outline& outline) {
    std::optional<std::size_t> best;
    float shortest = kInfinity;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float cut = distance(before(outline, i), after(outline, i));
        // The length is compared first because isEar goes through the whole outline.
        if (cut >= shortest || !isEar(outline, i)) continue;
        best = i;
        shortest = cut;
    }
    return best;
}

std::vector<Outline> triangulate(Outline outline) {
    std::vector<Outline> triangles;
    while (outline.size() >= 3) {
        const std::optional<std::size_t> ear = bestEar(outline);
        // Without an ear the triangles found so far are discarded, so the outline is refused whole
        // rather than returned in part.
        if (!ear) return {};
        triangles.push_back({before(outline, *ear), outline[*ear], after(outline, *ear)});
        eraseCorner(outline, *ear);
        // A cut can leave a neighbouring corner flat, and a flat corner can never be an ear.
        dropFlatCorners(outline);
    }
    return triangles;
}

bool isConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (turnAt(outline, i) < 0) return false;
    }
    return true;
}

/// The union of two parts that share a side, or nothing when they do not.
Outline joined(const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both parts run anticlockwise, so they pass along a shared side in opposite
            // directions.
            if (a[i] != after(b, j) || after(a, i) != b[j]) continue;
            Outline both;
            // Each part leaves out one end of the shared side, so both ends appear once: two
            // triangles give 2 + 2 = 4 corners.
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            dropFlatCorners(both);
            return both;
        }
    }
    return {};
}

/// Grows one part by a later one, and returns whether any would fit.
bool absorbNeighbour(std::vector<Outline>& parts, std::size_t index, std::size_t maxCorners) {
    // Earlier parts have had their turn, so only later ones are tried.
    for (std::size_t other = index + 1; other < parts.size(); ++other) {
        Outline both = joined(parts[index], parts[other]);
        if (both.empty() || both.size() > maxCorners || !isConvex(both)) continue;
        parts[index] = std::move(both);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
        return true;
    }
    return false;
}

}  // namespace

float signedArea(const Outline& outline) {
    float doubled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        doubled += turn(outline[0], outline[i], after(outline, i));
    return doubled / 2;
}

std::vector<Outline> convexParts(Outline outline, std::size_t maxCorners) {
    // A NaN turn fails the comparison in dropFlatCorners, so such corners would otherwise vanish
    // as if they were flat.
    if (!std::ranges::all_of(outline, &Vec2::isFinite)) return {};
    dropFlatCorners(outline);
    if (crossesItself(outline)) return {};
    if (signedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Outline> parts = triangulate(std::move(outline));
    for (std::size_t i = 0; i < parts.size();) {
        // The index stays put after a merge, so the grown part is tried again with the remaining
        // ones.
        if (!absorbNeighbour(parts, i, maxCorners)) ++i;
    }
    return parts;
}

}  // namespace brenvale::physics

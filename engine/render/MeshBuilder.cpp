/*
 * Assembles meshes from simple shapes, most of them patches: grids of vertices computed from a
 * column and a row. Caps and merged meshes add their vertices and triangles directly. Both ways
 * end in addVertex(), which applies the current placement, and addTriangle(), which sets the
 * winding and the part. The colour, placement and part therefore affect only shapes added after
 * they are set, and they stay until changed. blendShape() instead works on the vertices present
 * when it is called. build() copies the lists, so the builder can go on afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/Polygon.h"

namespace brenvale {
namespace {

/// A bend gentler than this (the cosine of 40 degrees) is shaded as a curve.
constexpr float kSmoothCosine = 0.766f;
constexpr int kLeastSegments = 3;
/// Pieces in each half of a rounded box's edge.
constexpr int kBevelSteps = 3;

// One side of a box. `across` and `along` span the face and are the directions in which its u and
// v grow.
struct BoxFace {
    Vec3 normal;
    Vec3 across;
    Vec3 along;
};

constexpr std::array<BoxFace, 6> kBoxFaces = {{{Vec3::up(), Vec3::right(), Vec3::forward()},
                                               {Vec3::down(), Vec3::right(), Vec3::back()},
                                               {Vec3::back(), Vec3::right(), Vec3::up()},
                                               {Vec3::forward(), Vec3::left(), Vec3::up()},
                                               {Vec3::right(), Vec3::forward(), Vec3::up()},
                                               {Vec3::left(), Vec3::back(), Vec3::up()}}};

// Both are cast first, since whole-number division would give 0 for every index below the count.
float share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// The last step is exactly the first, so that seams close.
Vec2 onCircle(int step, int steps) {
    const float turn = 2 * kPi * share(step % steps, steps);
    return {std::cos(turn), std::sin(turn)};
}

/// The outward normal of a step along an anticlockwise outline.
Vec2 outwardOf(Vec2 from, Vec2 to) {
    return -perpendicular(to - from).normalized();
}

// Symmetric, so the two faces at a bend reach the same normal by themselves. A bend of 30 degrees
// (0.866) is blended, while a right angle (0) keeps a hard edge. A zero neighbour also gives 0 and
// leaves the normal as it is.
Vec2 blendIfGentle(Vec2 own, Vec2 neighbour) {
    return dot(own, neighbour) > kSmoothCosine ? (own + neighbour).normalized() : own;
}

Vec2 placeOf(const ProfilePoint& point) {
    return {point.radius, point.height};
}

/// Zero beyond the ends of an open profile.
Vec2 normalOfStep(const std::vector<ProfilePoint>& profile, int step) {
    const int steps = static_cast<int>(profile.size()) - 1;
    // A closed profile wraps round: with 12 steps, step -1 is 11 and step 12 is 0.
    if (placeOf(profile.front()) == placeOf(profile.back())) step = (step + steps) % steps;
    if (step < 0 || step >= steps) return {};
    const auto index = static_cast<std::size_t>(step);
    return outwardOf(placeOf(profile[index]), placeOf(profile[index + 1]));
}

/// The normal at one end of a step. Where a gentle slope meets the axis it is the top of a dome.
Vec2 normalAtEnd(Vec2 place, Vec2 own, Vec2 neighbour) {
    // On the axis the neighbour is the slope's own mirror image. A normal of (0.2, 0.98) agrees
    // with it by 0.92 and becomes (0, 1); a steeper (0.5, 0.866) agrees by only 0.5, so a pointed
    // tip keeps its slanted normals.
    return blendIfGentle(own, place.x < kTinyLength ? Vec2{-own.x, own.y} : neighbour);
}

Vec2 catmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    // Tangents are as long as the step itself, so that uneven steps do not overshoot.
    const float length = distance(from, to);
    const Vec2 leaving = (to - before).normalized() * length;
    const Vec2 arriving = (after - from).normalized() * length;
    // A cubic Hermite curve: it passes through `from` at t = 0 and `to` at t = 1. Halfway it is
    // the midpoint plus an eighth of the difference between the tangents.
    return lerp(from, to, smoothStep(0, 1, t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

/// A circle of a lathe; both vectors are (radial, vertical).
struct MeshBuilder::Ring {
    Vec2 place;
    // Belongs to one band, so two bands that meet at a crease have different normals at the same
    // place.
    Vec2 normal;
    float v = 0;
};

MeshBuilder& MeshBuilder::color(Color color) {
    color_ = color;
    return *this;
}

// Replaces the earlier placement; it is not combined with it.
MeshBuilder& MeshBuilder::at(Vec3 position, Quat rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    return *this;
}

MeshBuilder& MeshBuilder::part(int index) {
    // Clamped before the cast, which would turn -1 into a huge part number.
    part_ = static_cast<std::uint32_t>(std::max(0, index));
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 size) {
    for (const BoxFace& face : kBoxFaces) {
        // For a size of (2, 4, 6) the top face is centred 2 above the middle and measures 2 by 6.
        // Each face has its own vertices, which keeps the edges hard.
        addSheet(scale(face.normal, size) / 2, scale(face.across, size), scale(face.along, size), face.normal,
                 1, 1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::roundedBox(Vec3 size, float radius) {
    // At most half the shortest side: a size of (4, 1, 2) limits the radius to 0.5.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Also catches a side of 0, by which the texture coordinates below would divide.
    if (radius <= 0) return box(size);
    // Half the size of the inner box, whose corners are the centres of the rounded ones.
    const Vec3 core = size / 2 - Vec3::one() * radius;
    // A face's lines run through one bevel, jump across the flat middle and run through the other bevel.
    const auto side = [](int line) { return line <= kBevelSteps ? -1.0f : 1.0f; };
    const auto lean = [](int line) { return share(line - kBevelSteps - (line > kBevelSteps), kBevelSteps); };
    for (const BoxFace& face : kBoxFaces) {
        addPatch(2 * kBevelSteps + 1, 2 * kBevelSteps + 1, [&](int column, int row) {
            const Vec3 normal =
                (face.normal + face.across * lean(column) + face.along * lean(row)).normalized();
            const Vec3 corner = face.normal + face.across * side(column) + face.along * side(row);
            const Vec3 position = scale(corner, core) + normal * radius;
            // The position as a share of the whole size, so that the picture is laid flat over the
            // face and its bevels.
            const Vec3 unit{position.x / size.x, position.y / size.y, position.z / size.z};
            return MeshVertex{
                position, normal, {0.5f + dot(unit, face.across), 0.5f + dot(unit, face.along)}, color_};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments) {
    segments = std::max(segments, kLeastSegments);
    // Half as many rows as segments, rounded up: 5 segments give 3 rows.
    const int rows = (segments + 1) / 2;
    addPatch(segments, rows, [&](int column, int row) {
        const Vec2 around = onCircle(column, segments);
        // In floats sin(pi) is not quite 0. The top row would then be a tiny ring, whose sliver
        // triangles addTriangle() would not recognise as collapsed.
        const float reach = row == rows ? 0 : std::sin(kPi * share(row, rows));
        const Vec3 normal{around.x * reach, -std::cos(kPi * share(row, rows)), around.y * reach};
        return MeshVertex{normal * radius, normal, {share(column, segments), share(row, rows)}, color_};
    });
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int segments) {
    // The profile goes from the axis out along the bottom, up the side and back in, which closes
    // both ends. Its right angles keep the rims hard.
    return lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, segments);
}

MeshBuilder& MeshBuilder::cone(float radius, float height, int segments) {
    return lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, segments);
}

MeshBuilder& MeshBuilder::torus(float radius, float tubeRadius, int segments) {
    constexpr int kTubeSteps = 12;
    std::vector<ProfilePoint> profile;
    // Includes the last step, which repeats the first point exactly. normalOfStep() knows a closed
    // profile by that and shades across the seam.
    for (int step = 0; step <= kTubeSteps; ++step) {
        const Vec2 offset = onCircle(step, kTubeSteps) * tubeRadius;
        profile.push_back({radius + offset.x, offset.y});
    }
    return lathe(profile, segments);
}

// The profile has to go upward along its outer side, because the normals are taken from its
// direction and the triangles are wound to match. Run the other way, the surface would face
// inward.
MeshBuilder& MeshBuilder::lathe(const std::vector<ProfilePoint>& profile, int segments) {
    if (profile.size() < 2) return *this;
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &ProfilePoint::height);
    const Vec2 heights{lowest.height, highest.height};
    Color band = color_;
    for (std::size_t index = 0; index + 1 < profile.size(); ++index) {
        const int step = static_cast<int>(index);
        const auto ringAt = [&](const ProfilePoint& point, int neighbour) {
            const Vec2 normal =
                normalAtEnd(placeOf(point), normalOfStep(profile, step), normalOfStep(profile, neighbour));
            return Ring{placeOf(point), normal, inverseLerp(heights.x, heights.y, point.height)};
        };
        // A colour holds from its point onward until another point sets one. A colour on the last
        // point has no band to apply to.
        band = profile[index].color.value_or(band);
        // Every inner point makes two rings, one for each band that meets there, and each looks to
        // the other band's step for its neighbour.
        addBand(ringAt(profile[index], step - 1), ringAt(profile[index + 1], step + 1), band,
                std::max(segments, kLeastSegments));
    }
    return *this;
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& polygon, float height) {
    // The walls take their outward side from this order, so the caller may give the polygon either
    // way round.
    const std::vector<Vec2> outline = anticlockwise(polygon);
    if (outline.size() < 3) return *this;
    addCap(outline, height / 2, 1);
    addCap(outline, -height / 2, -1);
    addWalls(outline, height);
    return *this;
}

MeshBuilder& MeshBuilder::grid(Vec2 size, int columns, int rows) {
    // Lies flat and faces up, with size.y going along z; quad() stands upright, with size.y as its
    // height.
    addSheet({}, {size.x, 0, 0}, {0, 0, size.y}, Vec3::up(), std::max(1, columns), std::max(1, rows));
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec2 size, int columns, int rows) {
    addSheet({}, {size.x, 0, 0}, {0, size.y, 0}, Vec3::back(), std::max(1, columns), std::max(1, rows));
    return *this;
}

MeshBuilder& MeshBuilder::merge(const Mesh& mesh) {
    // Indices move up by what is already there: after 10 vertices, the mesh's vertex 0 is 10.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (MeshVertex vertex : mesh.vertices()) {
        vertex.color = vertex.color * color_;
        addVertex(vertex);
    }
    for (const MeshTriangle& triangle : mesh.triangles()) {
        // The triangles take the builder's current part, whichever part they had in the mesh.
        addTriangle(first + triangle.corners[0], first + triangle.corners[1], first + triangle.corners[2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::blendShape(const std::function<Vec3(Vec3)>& moved) {
    // The function gets positions that are already placed. A second call replaces the offsets of
    // the first, and those that came with merged meshes.
    for (MeshVertex& vertex : vertices_) vertex.blendOffset = moved(vertex.position) - vertex.position;
    return *this;
}

std::shared_ptr<const Mesh> MeshBuilder::build() const {
    return std::make_shared<const Mesh>(vertices_, triangles_);
}

// For a scale of (2, 1, 1) the normal is scaled by (1, 2, 2), which is (1/2, 1, 1) but for its
// length. The sign of the product keeps normals outward when the scale mirrors the shape.
std::uint32_t MeshBuilder::addVertex(MeshVertex vertex) {
    // Normals scale inversely; written as products, a scale of 0 does no harm.
    const Vec3 normalScale = Vec3{scale_.y * scale_.z, scale_.x * scale_.z, scale_.x * scale_.y} *
                             sign(scale_.x * scale_.y * scale_.z);
    vertex.position = position_ + rotation_ * scale(vertex.position, scale_);
    vertex.normal = rotation_ * scale(vertex.normal, normalScale).normalized();
    // An offset is a difference between positions, so it is turned and scaled but not moved.
    vertex.blendOffset = rotation_ * scale(vertex.blendOffset, scale_);
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

/// Turns the triangle to agree with its normals, and drops it if two corners meet, as they do at a pole.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 p = vertices_[a].position;
    const Vec3 q = vertices_[b].position;
    const Vec3 r = vertices_[c].position;
    if (p == q || q == r || r == p) return;
    // Callers may thus pass corners in either order, and a mirroring scale, which reverses the
    // winding, is put right here.
    if (dot(cross(q - p, r - p), vertices_[a].normal + vertices_[b].normal + vertices_[c].normal) < 0)
        std::swap(b, c);
    triangles_.push_back({{a, b, c}, part_});
}

// Each vertex off the first row and column completes the cell behind it. With 2 columns the stride
// is 3, so vertex 4 closes the cell of 3, 0 and 1. This needs consecutive indices, so vertexAt
// must not add vertices itself.
void MeshBuilder::addPatch(int columns, int rows, const std::function<MeshVertex(int, int)>& vertexAt) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t added = addVertex(vertexAt(column, row));
            if (row == 0 || column == 0) continue;
            addTriangle(added, added - 1, added - stride - 1);
            addTriangle(added, added - stride - 1, added - stride);
        }
    }
}

void MeshBuilder::addSheet(Vec3 center, Vec3 across, Vec3 along, Vec3 normal, int columns, int rows) {
    addPatch(columns, rows, [&](int column, int row) {
        const Vec2 uv{share(column, columns), share(row, rows)};
        // The half is taken off so that the sheet is centred: u = 0 and u = 1 lie half of `across`
        // to either side.
        return MeshVertex{center + across * (uv.x - 0.5f) + along * (uv.y - 0.5f), normal, uv, color_};
    });
}

void MeshBuilder::addBand(const Ring& lower, const Ring& upper, Color color, int segments) {
    // The last column repeats the first place with u = 1; sharing one vertex would run the whole
    // picture backwards over the last segment. A ring on the axis shrinks to a point, and
    // addTriangle() drops the triangles that collapse with it.
    addPatch(segments, 1, [&](int column, int row) {
        const Ring& ring = row == 0 ? lower : upper;
        const Vec2 around = onCircle(column, segments);
        const auto spun = [around](Vec2 v) { return Vec3{v.x * around.x, v.y, v.x * around.y}; };
        return MeshVertex{spun(ring.place), spun(ring.normal), {share(column, segments), ring.v}, color};
    });
}

void MeshBuilder::addCap(const std::vector<Vec2>& polygon, float y, float facing) {
    Bounds box;
    for (const Vec2 point : polygon) box.include(point);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 point : polygon) {
        // The picture is stretched over the outline's box: with x from -2 to 2, a point at 1 gets
        // u = 0.75.
        const Vec2 uv{inverseLerp(box.min.x, box.max.x, point.x), inverseLerp(box.min.y, box.max.y, point.y)};
        addVertex({{point.x, y, point.y}, {0, facing, 0}, uv, color_});
    }
    for (const auto& [a, b, c] : triangulate(polygon)) addTriangle(first + a, first + b, first + c);
}

void MeshBuilder::addWalls(const std::vector<Vec2>& polygon, float height) {
    const std::size_t count = polygon.size();
    const auto normalOf = [&](std::size_t wall) {
        return outwardOf(polygon[wall % count], polygon[(wall + 1) % count]);
    };
    for (std::size_t wall = 0; wall < count; ++wall) {
        addPatch(1, 1, [&](int column, int row) {
            // Each wall has two corners of its own, so that neighbours can differ in normal and in
            // u.
            const Vec2 point = polygon[column == 0 ? wall : (wall + 1) % count];
            const Vec2 normal =
                blendIfGentle(normalOf(wall), normalOf(column == 0 ? wall + count - 1 : wall + 1));
            const Vec2 uv{share(column, 1), share(row, 1)};
            return MeshVertex{
                {point.x, (uv.y - 0.5f) * height, point.y}, {normal.x, 0, normal.y}, uv, color_};
        });
    }
}

std::vector<ProfilePoint> smoothProfile(const std::vector<ProfilePoint>& profile, int steps) {
    std::vector<ProfilePoint> smooth;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The given points stay, with their colours. Those added between have none, so lathe()
        // carries the last colour on over them.
        smooth.push_back(profile[i]);
        if (i + 1 == profile.size()) break;
        const Vec2 from = placeOf(profile[i]);
        const Vec2 to = placeOf(profile[i + 1]);
        // An end on the axis is a dome: beyond it the curve goes on as its own mirror image.
        const auto beyond = [](Vec2 end, Vec2 inner) {
            // For an end at (0, 3) with (1, 2.5) before it, the curve goes on to (-1, 2.5). The
            // tangent at the end is then level, which rounds the top. An end off the axis is
            // repeated, so the curve leaves it along its own step.
            return end.x < kTinyLength ? inner.withX(-inner.x) : end;
        };
        const Vec2 before = i > 0 ? placeOf(profile[i - 1]) : beyond(from, to);
        const Vec2 after = i + 2 < profile.size() ? placeOf(profile[i + 2]) : beyond(to, from);
        // Adds steps - 1 points to each gap: 4 points with 5 steps become 16. With 1 step or fewer
        // the profile is returned as it was.
        for (int step = 1; step < steps; ++step) {
            const Vec2 point = catmullRom(before, from, to, after, share(step, steps));
            // Near the axis the curve can swing past it, and a radius below 0 would turn the
            // surface through itself.
            smooth.push_back({std::max(0.0f, point.x), point.y});
        }
    }
    return smooth;
}

}  // namespace brenvale

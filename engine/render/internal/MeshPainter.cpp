#include "engine/render/internal/MeshPainter.h"

#include <algorithm>

#include "engine/render/internal/SpritePainter.h"

namespace brenvale {
namespace {

constexpr std::uint32_t kUnlisted = UINT32_MAX;

// Directions are in the camera's axes: right, up and toward the viewer.
constexpr Vec3 kToLight{-0.42f, 0.56f, 0.71f};
/// A surface that faces the light less than this is in shade.
constexpr float kShadeCosine = 0.3f;
/// The highlight lies where the normal leans this way, within the radius.
constexpr Vec2 kHighlightLean{-0.38f, 0.45f};
constexpr float kHighlightRadius = 0.19f;

constexpr float kReferenceHeight = 1920;
/// In outline widths: how far the ink floats toward the camera, clear of its own surface and of a floor.
constexpr float kInkLift = 2.5f;
/// In outline widths: a curved surface rises in front of the ink's inner half, so the ink moves outward.
constexpr float kInkOutset = 0.3f;
/// A shrinking mesh takes its outline with it: the ink is never wider than this share of the mesh.
constexpr float kWidestInk = 0.1f;

Vec3 lightOf(Vec3 normal, const View& view, bool glossy) {
    const Vec3 seen{dot(normal, view.right), dot(normal, view.up), -dot(normal, view.forward)};
    const Vec2 highlight = (seen.xy() - kHighlightLean) / kHighlightRadius;
    const float shade = kShadeCosine - dot(seen, kToLight);
    return glossy ? Vec3{shade, highlight.x, highlight.y} : Vertex{}.light.withX(shade);
}

Brush brushOf(const Material& material, bool solid) {
    Brush brush(material.sprite.info());
    if (!material.sprite) brush.texture = material.texture().get();
    brush.lit = material.lit;
    brush.opaque = solid;
    return brush;
}

/// One end of a stroke of ink.
struct InkEnd {
    Vec3 position;
    float width;
};

/// A stroke with blunt round ends, so that neighbours join at any angle.
void addInk(DrawList& list, const InkEnd& from, const InkEnd& to, Color32 color) {
    constexpr std::array<Vec2, 4> kCap = {{{0, -0.5f}, {0.433f, -0.25f}, {0.433f, 0.25f}, {0, 0.5f}}};
    const View& view = list.view();
    const Vec3 side = cross(to.position - from.position, view.directionTo(from.position));
    const Vec3 across = Vec3(view.right * dot(side, view.right) + view.up * dot(side, view.up)).normalized();
    const Vec3 along = cross(view.forward, across);
    const std::uint32_t first = list.nextVertex();
    for (const Vec2 p : kCap)
        list.addVertex({to.position + (along * p.x + across * p.y) * to.width, {}, color});
    for (const Vec2 p : kCap)
        list.addVertex({from.position - (along * p.x + across * p.y) * from.width, {}, color});
    list.joinQuad(first, first + 1, first + 2, first + 3);
    list.joinQuad(first + 4, first + 5, first + 6, first + 7);
    list.joinQuad(first, first + 3, first + 4, first + 7);
}

}  // namespace

void MeshPainter::paint(DrawList& list, const Job& job) {
    placeVertices(job);
    findFrontFaces(job, list.view());
    for (std::uint32_t part = 0; part < job.mesh.partCount(); ++part) {
        const Material& material = *job.materials[std::min<std::size_t>(part, job.materials.size() - 1)];
        paintSurface(list, job, part, material);
        if (material.outlineWidth > 0) paintOutline(list, job, part, material);
    }
}

void MeshPainter::placeVertices(const Job& job) {
    const Vec3 x = job.transform.column(0);
    const Vec3 y = job.transform.column(1);
    const Vec3 z = job.transform.column(2);
    handedness_ = sign(dot(x, cross(y, z)));
    normalAxes_ = {cross(y, z) * handedness_, cross(z, x) * handedness_, cross(x, y) * handedness_};
    positions_.clear();
    for (const MeshVertex& vertex : job.mesh.vertices()) {
        positions_.push_back(job.transform.transformPoint(vertex.position + vertex.blendOffset * job.blend));
    }
}

void MeshPainter::findFrontFaces(const Job& job, const View& view) {
    facesCamera_.clear();
    for (const MeshTriangle& triangle : job.mesh.triangles()) {
        const Vec3 corner = positions_[triangle.corners[0]];
        const Vec3 normal =
            cross(positions_[triangle.corners[1]] - corner, positions_[triangle.corners[2]] - corner);
        const Vec3 sight = view.orthographic ? view.forward : corner - view.position;
        facesCamera_.push_back(dot(normal, sight) * handedness_ < 0);
    }
}

void MeshPainter::paintSurface(DrawList& list, const Job& job, std::uint32_t part, const Material& material) {
    const SpriteInfo& picture = material.sprite.info();
    const auto listed = [&](std::uint32_t index) {
        if (listed_[index] != kUnlisted) return listed_[index];
        const MeshVertex& source = job.mesh.vertices()[index];
        Vertex vertex{positions_[index], uvAt(picture, source.uv),
                      Color32::from(source.color * material.color())};
        if (material.lit) vertex.light = lightOf(worldNormal(source), list.view(), material.glossy);
        return listed_[index] = list.addVertex(vertex);
    };
    list.use(brushOf(material, list.writesDepth()));
    listed_.assign(positions_.size(), kUnlisted);
    for (std::size_t index = 0; index < facesCamera_.size(); ++index) {
        const MeshTriangle& triangle = job.mesh.triangles()[index];
        if (triangle.part != part || !(facesCamera_[index] || material.twoSided)) continue;
        const std::array corners = {listed(triangle.corners[0]), listed(triangle.corners[1]),
                                    listed(triangle.corners[2])};
        list.joinTriangle(corners[0], corners[1], corners[2]);
    }
}

void MeshPainter::paintOutline(DrawList& list, const Job& job, std::uint32_t part,
                               const Material& material) const {
    const View& view = list.view();
    const float pixels = material.outlineWidth * view.pixelHeight / kReferenceHeight;
    const float widest = job.mesh.bounds().transformed(job.transform).size().length() * kWidestInk;
    const auto endAt = [&](std::uint32_t index, bool sharp) {
        Vec3 position = positions_[index];
        const float width = std::min(pixels * view.pixelSizeAt(position), widest);
        if (!sharp) position += worldNormal(job.mesh.vertices()[index]) * (width * kInkOutset);
        return InkEnd{position - view.directionTo(position) * (width * kInkLift), width};
    };
    const Color32 ink = Color32::from(material.outlineColor * Color::white().withAlpha(material.color().a));
    Brush plain;
    plain.opaque = list.writesDepth();
    list.use(plain);
    for (const Mesh::Edge& edge : job.mesh.edges()) {
        if (!isInked(edge, material) || job.mesh.triangles()[edge.triangle].part != part) continue;
        addInk(list, endAt(edge.from, edge.sharp), endAt(edge.to, edge.sharp), ink);
    }
}

/// Ink follows the silhouette, and folds and rims wherever a side of them shows.
bool MeshPainter::isInked(const Mesh::Edge& edge, const Material& material) const {
    const bool own = facesCamera_[edge.triangle] != 0;
    const bool other = edge.neighbour != Mesh::Edge::kOpen && facesCamera_[edge.neighbour] != 0;
    return edge.sharp ? own || other || material.twoSided : own != other;
}

Vec3 MeshPainter::worldNormal(const MeshVertex& vertex) const {
    const Vec3 n = vertex.normal;
    return (normalAxes_[0] * n.x + normalAxes_[1] * n.y + normalAxes_[2] * n.z).normalized();
}

}  // namespace brenvale

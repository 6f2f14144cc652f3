#include "engine/render/internal/MeshPainter.h"

#include <algorithm>

#include "engine/render/internal/SpritePainter.h"

namespace brenvale {
namespace {

constexpr std::uint32_t kUnlisted = UINT32_MAX;

// Directions are in the camera's axes: right, up and toward the viewer.
constexpr Vec3 kToLight{-0.42f, 0.56f, 0.71f};
/// A surface that faces the light less than this is in shade.
constexpr float kShadeCosine = 0.25f;
/// The highlight lies where the normal leans this way, within the radius.
constexpr Vec2 kHighlightLean{-0.38f, 0.45f};
constexpr float kHighlightRadius = 0.17f;

constexpr float kReferenceHeight = 1920;
/// In outline widths: how far the ink floats toward the camera, clear of its own surface and of a floor.
constexpr float kInkLift = 2.5f;
/// In outline widths: a curved surface rises in front of the ink's inner half, so the ink moves outward.
constexpr float kInkOutset = 0.4f;
/// A shrinking mesh takes its outline with it: the ink is never wider than this share of the mesh.
constexpr float kWidestInk = 0.1f;

Vec3 lightOf(Vec3 normal, const View& view, bool glossy) {
    const Vec3 seen{dot(normal, view.right), dot(normal, view.up), -dot(normal, view.forward)};
    const Vec2 highlight = (seen.xy() - kHighlightLean) / kHighlightRadius;
    const float shade = kShadeCosine - dot(seen, kToLight);
    return glossy ? Vec3{shade, highlight.x, highlight.y} : Vertex{}.light.withX(shade);
}

Brush brushOf(const Material& material, bool lit, bool opaque) {
    Brush brush(material.sprite.info());
    if (!material.sprite) brush.texture = material.texture().get();
    brush.lit = lit;
    brush.opaque = opaque;
    return brush;
}

Color32 inkOf(const Material& material) {
    return Color32::from(material.outlineColor * Color::white().withAlpha(material.color().a));
}

}  // namespace

void MeshPainter::paint(DrawList& list, const Job& job) {
    begin(job, list.view());
    for (std::uint32_t part = 0; part < job.mesh->partCount(); ++part) {
        paintSurface(list, part);
        if (materialOf(part).outlineWidth > 0) paintOutline(list, part);
    }
}

void MeshPainter::feather(DrawList& list, const Job& job) {
    begin(job, list.view());
    for (const Mesh::Edge& edge : job.mesh->edges()) {
        const bool isContour =
            edge.isOpen() || facesCamera_[edge.side.triangle] != facesCamera_[edge.other.triangle];
        // Inside a translucent mesh a feather would show as a darker line.
        const bool isBorder = (edge.sharp || edge.dividesColors) && !job.translucent;
        if (isInked(edge)) {
            list.use({});
            featherInk(list, inkAt(edge.side.from, edge), inkAt(edge.side.to, edge),
                       inkOf(materialOf(edge.side)), edge.sharp);
        } else if (isContour || isBorder) {
            featherSide(list, edge.isOpen() || shows(edge.side) ? edge.side : edge.other);
        }
    }
}

void MeshPainter::begin(const Job& job, const View& view) {
    job_ = job;
    view_ = view;
    widestInk_ = job.mesh->bounds().transformed(job.transform).size().length() * kWidestInk;
    placeVertices();
    findFrontFaces();
}

void MeshPainter::placeVertices() {
    const Vec3 x = job_.transform.column(0);
    const Vec3 y = job_.transform.column(1);
    const Vec3 z = job_.transform.column(2);
    handedness_ = sign(dot(x, cross(y, z)));
    normalAxes_ = {cross(y, z) * handedness_, cross(z, x) * handedness_, cross(x, y) * handedness_};
    positions_.clear();
    for (const MeshVertex& vertex : job_.mesh->vertices()) {
        positions_.push_back(
            job_.transform.transformPoint(vertex.position + vertex.blendOffset * job_.blend));
    }
}

void MeshPainter::findFrontFaces() {
    facesCamera_.clear();
    for (const MeshTriangle& triangle : job_.mesh->triangles()) {
        const auto [a, b, c] = triangle.corners;
        const Vec3 normal = cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        const Vec3 sight = view_.orthographic ? view_.forward : positions_[a] - view_.position;
        facesCamera_.push_back(dot(normal, sight) * handedness_ < 0);
    }
}

void MeshPainter::paintSurface(DrawList& list, std::uint32_t part) {
    const Material& material = materialOf(part);
    const SpriteInfo& picture = material.sprite.info();
    const auto listed = [&](std::uint32_t index) {
        if (listed_[index] == kUnlisted) listed_[index] = list.addVertex(vertexAt(index, material, picture));
        return listed_[index];
    };
    list.use(brushOf(material, material.lit, list.writesDepth()));
    listed_.assign(positions_.size(), kUnlisted);
    for (std::size_t index = 0; index < facesCamera_.size(); ++index) {
        const MeshTriangle& triangle = job_.mesh->triangles()[index];
        if (triangle.part != part || !(facesCamera_[index] || material.twoSided)) continue;
        const auto [a, b, c] = triangle.corners;
        list.joinTriangle(listed(a), listed(b), listed(c));
    }
}

void MeshPainter::paintOutline(DrawList& list, std::uint32_t part) const {
    Brush plain;
    plain.opaque = list.writesDepth();
    list.use(plain);
    for (const Mesh::Edge& edge : job_.mesh->edges()) {
        if (!isInked(edge) || job_.mesh->triangles()[edge.side.triangle].part != part) continue;
        paintInk(list, inkAt(edge.side.from, edge), inkAt(edge.side.to, edge), inkOf(materialOf(part)));
    }
}

/// The shade goes into the vertex colours, so that feathers can join the draw calls of sprites.
void MeshPainter::featherSide(DrawList& list, const Mesh::Side& side) const {
    if (!shows(side)) return;
    const Material& material = materialOf(side);
    const auto shaded = [&](std::uint32_t index) {
        const Vertex vertex = vertexAt(index, material, material.sprite.info());
        const Color shade = vertex.light.x > 0 ? Material::kShade : Color::white();
        return Vertex{vertex.position, vertex.uv, Color32::from(vertex.color.toColor() * shade)};
    };
    const auto [a, b, c] = job_.mesh->triangles()[side.triangle].corners;
    list.use(brushOf(material, false, false));
    featherEdge(list, shaded(side.from), shaded(side.to),
                (positions_[a] + positions_[b] + positions_[c]) / 3);
}

const Material& MeshPainter::materialOf(std::uint32_t part) const {
    return *job_.materials[std::min<std::size_t>(part, job_.materials.size() - 1)];
}

const Material& MeshPainter::materialOf(const Mesh::Side& side) const {
    return materialOf(job_.mesh->triangles()[side.triangle].part);
}

bool MeshPainter::shows(const Mesh::Side& side) const {
    return facesCamera_[side.triangle] != 0 || materialOf(side).twoSided;
}

/// Ink follows the silhouette, and folds and rims wherever a side of them shows.
bool MeshPainter::isInked(const Mesh::Edge& edge) const {
    const bool wanted = edge.sharp ? shows(edge.side) || (!edge.isOpen() && shows(edge.other))
                                   : facesCamera_[edge.side.triangle] != facesCamera_[edge.other.triangle];
    return wanted && materialOf(edge.side).outlineWidth > 0;
}

InkEnd MeshPainter::inkAt(std::uint32_t index, const Mesh::Edge& edge) const {
    Vec3 position = positions_[index];
    const float pixel = view_.pixelSizeAt(position);
    const float pixels = materialOf(edge.side).outlineWidth * view_.pixelHeight / kReferenceHeight;
    const float width = std::min(pixels * pixel, widestInk_);
    if (!edge.sharp) position += worldNormal(index) * (width * kInkOutset);
    // A feather adds half a pixel to each side.
    const float core = view_.multisampled ? width : std::max(0.0f, width - pixel);
    return InkEnd{position, core}.lifted(view_, width * kInkLift);
}

Vertex MeshPainter::vertexAt(std::uint32_t index, const Material& material, const SpriteInfo& picture) const {
    const MeshVertex& source = job_.mesh->vertices()[index];
    Vertex vertex{positions_[index], uvAt(picture, source.uv),
                  Color32::from(source.color * material.color())};
    if (material.lit) vertex.light = lightOf(worldNormal(index), view_, material.glossy);
    return vertex;
}

Vec3 MeshPainter::worldNormal(std::uint32_t index) const {
    const Vec3 n = job_.mesh->vertices()[index].normal;
    return (normalAxes_[0] * n.x + normalAxes_[1] * n.y + normalAxes_[2] * n.z).normalized();
}

}  // namespace brenvale

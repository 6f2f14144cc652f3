#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"

namespace brenvale {

/// A point of the outline that a lathe spins about the y axis.
struct ProfilePoint {
    float radius = 0;
    float height = 0;
    /// Starts a band of this colour, which runs on to the next point that names one.
    std::optional<Color> color{};
};

/// Puts a mesh together from simple solids. A colour, a placement or a part holds for the shapes after it:
///
///     auto mallet = MeshBuilder()
///                       .color(kWood).cylinder(0.1f, 2)
///                       .color(kRed).at({0, 1, 0}).roundedBox({1, 0.5f, 0.5f}, 0.1f)
///                       .build();
///
/// Shapes are centred on their placement, with y as their axis.
class MeshBuilder {
public:
    /// Segments of a full turn: enough for a piece a fifth of the screen wide; give a larger one more.
    static constexpr int kSegments = 32;

    MeshBuilder& color(Color color);
    MeshBuilder& at(Vec3 position, Quat rotation = {}, Vec3 scale = {1, 1, 1});
    /// Which of the renderer's materials covers the next shapes.
    MeshBuilder& part(int index);

    /// Each face shows the whole picture.
    MeshBuilder& box(Vec3 size);
    MeshBuilder& roundedBox(Vec3 size, float radius);
    MeshBuilder& sphere(float radius, int segments = kSegments);
    MeshBuilder& cylinder(float radius, float height, int segments = kSegments);
    MeshBuilder& cone(float radius, float height, int segments = kSegments);
    /// A ring lying flat; `radius` runs to the middle of the tube.
    MeshBuilder& torus(float radius, float tubeRadius, int segments = kSegments);
    /// The profile runs up the outside; start and end it at radius 0 to close the solid. Gentle bends are
    /// shaded smoothly and sharp ones become edges. A picture wraps once round it.
    MeshBuilder& lathe(const std::vector<ProfilePoint>& profile, int segments = kSegments);
    /// A slab whose top is a polygon of (x, z) points. It may be concave but must not cross itself.
    MeshBuilder& extrude(const std::vector<Vec2>& polygon, float height);
    /// A sheet in the xz plane that faces up, with the picture's top toward +z.
    MeshBuilder& grid(Vec2 size, int columns = 1, int rows = 1);
    /// A sheet in the xy plane that faces a 2D camera.
    MeshBuilder& quad(Vec2 size, int columns = 1, int rows = 1);
    /// Another mesh, at the current placement and tinted by the current colour.
    MeshBuilder& merge(const Mesh& mesh);

    /// Gives the mesh so far its blend shape: the function says where each point goes at full weight.
    MeshBuilder& blendShape(const std::function<Vec3(Vec3)>& moved);

    std::shared_ptr<const Mesh> build() const;

private:
    struct Ring;

    std::uint32_t addVertex(MeshVertex vertex);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds (columns + 1) * (rows + 1) vertices and the cells between them.
    void addPatch(int columns, int rows, const std::function<MeshVertex(int column, int row)>& vertexAt);
    void addSheet(Vec3 center, Vec3 across, Vec3 along, Vec3 normal, int columns, int rows);
    void addBand(const Ring& lower, const Ring& upper, Color color, int segments);
    void addCap(const std::vector<Vec2>& polygon, float y, float facing);
    void addWalls(const std::vector<Vec2>& polygon, float height);

    std::vector<MeshVertex> vertices_;
    std::vector<MeshTriangle> triangles_;
    Color color_{1, 1, 1, 1};
    Vec3 position_{0, 0, 0};
    Quat rotation_{};
    Vec3 scale_{1, 1, 1};
    std::uint32_t part_ = 0;
};

/// Rounds a profile off: a curve through the same points, with `steps` pieces between each two.
std::vector<ProfilePoint> smoothProfile(const std::vector<ProfilePoint>& profile, int steps = 3);

}  // namespace brenvale

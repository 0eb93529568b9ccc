// Writes the sculpture in the sample's atrium, a paper lantern on a stone foot, as one glTF 2.0 text file.
//
// It is turned like a vase, y up, in metres. The engine does not light 2.0 models, so the light is painted in: the
// picture has a row for each ring of vertices, and runs once around the lantern from left to right.

#include <cstdint>
#include <iostream>
#include <vector>

#include <tiny_gltf.h>

#include "foundation/Math.h"

namespace {

constexpr int kSides = 64;
// Four sides lie between two ribs, so each rib runs along a line of vertices and the widest bulge
// falls on one too.
constexpr int kRibs = 16;
constexpr int kPictureWidth = 256;
// Each ring of vertices needs a row of its own. The bands have 37 rings, so new outline points
// find room up to 64.
constexpr int kPictureHeight = 64;

const Vec3f kStone(0.86f, 0.84f, 0.80f);
const Vec3f kBronze(0.30f, 0.33f, 0.38f);
const Vec3f kGold(0.98f, 0.78f, 0.33f);
const Vec3f kPaper(0.88f, 0.22f, 0.16f);
const Vec3f kFlame(1.0f, 0.70f, 0.30f);
const Vec3f kTowardsSun = unitVector(Vec3f(-0.5f, 0.7f, 0.5f));

/// A smooth stretch of the surface.
struct Band {
    Vec3f color;
    /// Radius and height, from the bottom up.
    std::vector<Vec2f> outline;
    bool isPaper = false;
};

std::vector<Vec2f> globeOutline() {
    const Vec2f centre(0, 5.4f);
    const Vec2f halfAxes(3, 2.3f);
    std::vector<Vec2f> outline;
    // The globe stays open at both ends. Its rims, of radius 1.03 at heights 3.24 and 7.56, end
    // inside the gold collars of radius 1.15.
    for (int latitude = -70; latitude <= 70; latitude += 14) {
        const Vec2f direction(Vec2d(std::cos(toRadians(latitude)), std::sin(toRadians(latitude))));
        outline.push_back(centre + componentMultiply(direction, halfAxes));
    }
    return outline;
}

// Where two bands meet at an edge, both list the point, such as (1.9, 0.5), since normals are
// smoothed only within a band. This keeps the edge sharp.
std::vector<Band> lanternBands() {
    return {
        {kStone, {{1.9f, 0}, {1.9f, 0.5f}}},
        {kStone, {{1.9f, 0.5f}, {1.1f, 0.6f}}},
        {kBronze, {{1.1f, 0.6f}, {0.55f, 1}, {0.32f, 1.8f}, {0.45f, 2.5f}, {1.15f, 2.9f}}},
        {kGold, {{1.15f, 2.9f}, {1.15f, 3.35f}}},
        {kPaper, globeOutline(), true},
        {kGold, {{1.15f, 7.45f}, {1.15f, 7.8f}}},
        {kGold, {{1.15f, 7.8f}, {1.75f, 7.8f}}},
        {kGold, {{1.75f, 7.8f}, {1.75f, 7.92f}}},
        {kBronze, {{1.75f, 7.92f}, {1, 8.1f}, {0.45f, 8.45f}, {0.15f, 8.9f}}},
        {kGold, {{0.1f, 8.85f}, {0.3f, 9}, {0.34f, 9.2f}, {0.22f, 9.42f}, {0, 9.6f}}},
    };
}

/// 0 along the ribs, 1 halfway between them.
float bulgeAt(float angle) {
    // The sine is zero every 22.5 degrees, at each of the 16 ribs.
    return std::abs(std::sin(angle * kRibs / 2));
}

Vec3f turned(const Vec2f& outwardsAndUp, float angle) {
    // The minus makes the angle grow anticlockwise seen from above, on which the order of corners
    // in joinLastRings() depends.
    return {outwardsAndUp.x() * std::cos(angle), outwardsAndUp.y(), -outwardsAndUp.x() * std::sin(angle)};
}

Vec3f colorOf(const Band& band, const Vec3f& normal, float angle) {
    const float sunlight = 0.72f + 0.28f * (normal * kTowardsSun);
    if (!band.isPaper) return band.color * sunlight;

    // The flame shows through where the paper is upright and far from a rib.
    const float glow = std::pow(1 - normal.y() * normal.y(), 2.0f) * bulgeAt(angle);
    const float ribShade = 0.7f + 0.3f * std::sqrt(bulgeAt(angle));
    // The square root softens the sun on the paper, from 0.44 to 0.66 at the darkest. No factor
    // exceeds 1, so the channels stay within a byte.
    return (band.color * (1 - glow) + kFlame * glow) * ribShade * std::sqrt(sunlight);
}

// Turns outlines into one triangle mesh and its picture. Each outline point adds one ring of
// vertices and one row of pixels, and the two have to stay in step, because a ring finds its row
// by counting the rings before it.
class Lathe {
public:
    void add(const Band& band) {
        const auto& outline = band.outline;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2f slope = outline[std::min(i + 1, outline.size() - 1)] - outline[i > 0 ? i - 1 : 0];
            // A quarter turn of the slope: a wall that goes up, (0, 1), gives (1, 0), which points
            // outwards. This is why outlines run from the bottom up.
            paintRow(band, unitVector(Vec2f(slope.y(), -slope.x())));
            addRing(band, outline[i]);
            // The first ring of a band stays unjoined, so bands share no vertices.
            if (i > 0) joinLastRings();
        }
    }

    std::vector<Vec3f> positions;
    std::vector<Vec2f> coords;
    // 37 rings of 65 vertices make 2405, well within 16 bits.
    std::vector<uint16_t> indices;
    std::vector<unsigned char> pixels;

private:
    // The last vertex of a ring repeats the place of the first, but with 1 instead of 0 as its
    // picture coordinate, so that the picture closes without running back.
    static constexpr int kRingSize = kSides + 1;
    static constexpr float kFullTurn = 2 * kPi;

    void paintRow(const Band& band, const Vec2f& normal) {
        for (int column = 0; column < kPictureWidth; ++column) {
            const float angle = kFullTurn * (column + 0.5f) / kPictureWidth;
            const Vec3f color = colorOf(band, turned(normal, angle), angle) * 255;
            for (const float channel : {color.x(), color.y(), color.z()}) pixels.push_back(std::lround(channel));
        }
    }

    void addRing(const Band& band, const Vec2f& point) {
        const size_t row = positions.size() / kRingSize;
        for (int side = 0; side < kRingSize; ++side) {
            const float share = static_cast<float>(side) / kSides;
            const float swell = band.isPaper ? 0.95f + 0.05f * bulgeAt(share * kFullTurn) : 1;
            positions.push_back(turned({point.x() * swell, point.y()}, share * kFullTurn));
            // The half aims at the middle of the row, away from the colours of its neighbours.
            coords.emplace_back(share, (row + 0.5f) / kPictureHeight);
        }
    }

    void joinLastRings() {
        for (size_t upper = positions.size() - kRingSize; upper + 1 < positions.size(); ++upper) {
            const size_t lower = upper - kRingSize;
            // Two triangles for each side, anticlockwise seen from outside, which glTF takes as
            // the front.
            for (const size_t corner : {lower, lower + 1, upper + 1, lower, upper + 1, upper})
                indices.push_back(corner);
        }
    }
};

/// Gives the items a buffer, a view and an accessor of their own, all with the index that it returns.
template <class Item>
int addAccessor(tinygltf::Model& model, const std::vector<Item>& items, int componentType, int type) {
    // Serves for all three lists only as long as nothing else adds to them.
    const int index = static_cast<int>(model.accessors.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    model.buffers.emplace_back().data.assign(bytes, bytes + items.size() * sizeof(Item));

    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = index;
    view.byteLength = model.buffers.back().data.size();

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = index;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = items.size();
    return index;
}

void addMesh(tinygltf::Model& model, const Lathe& lathe) {
    tinygltf::Primitive& primitive = model.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
    primitive.indices = addAccessor(model, lathe.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    primitive.attributes["TEXCOORD_0"] =
        addAccessor(model, lathe.coords, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2);
    primitive.attributes["POSITION"] =
        addAccessor(model, lathe.positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);

    BoundingBox box;
    for (const Vec3f& position : lathe.positions) box.expandBy(position);
    // The positions were added last, so back() is their accessor. glTF requires these bounds for
    // them.
    model.accessors.back().minValues = {box.xMin(), box.yMin(), box.zMin()};
    model.accessors.back().maxValues = {box.xMax(), box.yMax(), box.zMax()};
}

void addMaterial(tinygltf::Model& model, const Lathe& lathe) {
    tinygltf::Image& image = model.images.emplace_back();
    image.name = "lantern";
    image.mimeType = "image/png";
    image.width = kPictureWidth;
    image.height = kPictureHeight;
    image.component = 3;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image.image = lathe.pixels;
    // Fills the rows below the last ring with zeros, so that the data matches the stated size.
    image.image.resize(size_t{kPictureWidth} * kPictureHeight * image.component);

    model.textures.emplace_back().source = 0;
    model.materials.emplace_back().pbrMetallicRoughness.baseColorTexture.index = 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_sample_model FILE.gltf\n";
        return 2;
    }
    Lathe lathe;
    for (const Band& band : lanternBands()) lathe.add(band);

    tinygltf::Model model;
    model.asset.version = "2.0";
    addMesh(model, lathe);
    addMaterial(model, lathe);
    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
    model.defaultScene = 0;

    // Puts buffers and picture into the one file.
    const bool embed = true;
    return tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, argv[1], embed, embed, /*prettyPrint=*/true,
                                                     /*writeBinary=*/false)
               ? 0
               : 1;
}

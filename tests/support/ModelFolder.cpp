/*
 * Supplies two models of one flat strip, as glTF 1.0 and 2.0 texts with the binary buffers and
 * pictures they name. Texts and buffers form pairs: the offsets, counts and lengths in a text must
 * match the order and number of values that buffer10() or buffer20() appends. The constructor
 * writes the shared data and points the resource loader at the folder, while a model text reaches
 * the disk only when a test passes it to write().
 */
#include "support/ModelFolder.h"

#include <cstdint>
#include <vector>

#include "features/models/QJExternalModelNode.h"
#include "scene/picking/QJNodeFinders.h"
#include "scene/resources/QJResourceLoader.h"

// Vertices are interleaved: 3 position, 3 normal and 2 texture floats make a stride of 32 bytes,
// with the normal at 12 and the texture coordinate at 24. Six of them take 192 bytes, where the 12
// two-byte corners begin, so the buffer ends at 216.
const char* const ModelFolder::kStrip10 = R"({
    "scene": "", "scenes": {}, "nodes": {},
    "buffers": {"data": {"uri": "strip10.bin", "byteLength": 216}},
    "bufferViews": {"vertices": {"buffer": "data", "byteOffset": 0, "byteLength": 192, "target": 34962},
                    "corners": {"buffer": "data", "byteOffset": 192, "byteLength": 24, "target": 34963}},
    "accessors": {
        "xyz": {"bufferView": "vertices", "byteOffset": 0, "byteStride": 32, "componentType": 5126, "count": 6, "type": "VEC3"},
        "up": {"bufferView": "vertices", "byteOffset": 12, "byteStride": 32, "componentType": 5126, "count": 6, "type": "VEC3"},
        "uv": {"bufferView": "vertices", "byteOffset": 24, "byteStride": 32, "componentType": 5126, "count": 6, "type": "VEC2"},
        "list": {"bufferView": "corners", "byteOffset": 0, "componentType": 5123, "count": 12, "type": "SCALAR"}},
    "meshes": {"strip": {"primitives": [{"attributes": {"POSITION": "xyz", "NORMAL": "up", "TEXCOORD_0": "uv"},
                                         "indices": "list", "material": "paint", "mode": 4}]}},
    "materials": {"paint": {"technique": "lit", "values": {"diffuse": "coat", "emission": [0, 0, 0, 1]}}},
    "textures": {"coat": {"sampler": "smooth", "source": "picture"}},
    "samplers": {"smooth": {"magFilter": 9729, "minFilter": 9729, "wrapS": 10497, "wrapT": 10497}},
    "images": {"picture": {"uri": "red.ppm"}},
    "techniques": {"lit": {
        "program": "none",
        "attributes": {"a_position": "position", "a_normal": "normal", "a_texcoord0": "texcoord"},
        "uniforms": {"u_diffuse": "diffuse", "u_emission": "emission"},
        "parameters": {"position": {"semantic": "POSITION", "type": 35665}, "normal": {"semantic": "NORMAL", "type": 35665},
                       "texcoord": {"semantic": "TEXCOORD_0", "type": 35664},
                       "diffuse": {"type": 35678}, "emission": {"type": 35666}}}}})";

// Here each attribute has its own block. View 0 holds positions (72 bytes), texture coordinates
// (48), joints (24) and weights (24), 168 in all; view 1 holds the 24 bytes of corners; view 2
// holds two matrices (128), two times (8), two rotations (32) and two translations (24), which
// ends the buffer at 384. Joint numbers in the vertices index the skin's list [2, 3], not the
// nodes: 0 is "root" and 1 is "elbow".
const char* const ModelFolder::kStrip20 = R"({
    "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"mesh": 0, "skin": 0}, {"name": "rig", "children": [2]}, {"name": "root", "children": [3]},
              {"name": "elbow", "translation": [4, 0, 0]}],
    "buffers": [{"uri": "strip20.bin", "byteLength": 384}],
    "bufferViews": [{"buffer": 0, "byteLength": 168}, {"buffer": 0, "byteOffset": 168, "byteLength": 24},
                    {"buffer": 0, "byteOffset": 192, "byteLength": 192}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 6, "type": "VEC2"},
        {"bufferView": 0, "byteOffset": 120, "componentType": 5121, "count": 6, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 144, "componentType": 5121, "normalized": true, "count": 6, "type": "VEC4"},
        {"bufferView": 1, "componentType": 5123, "count": 12, "type": "SCALAR"},
        {"bufferView": 2, "componentType": 5126, "count": 2, "type": "MAT4"},
        {"bufferView": 2, "byteOffset": 128, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 2, "byteOffset": 136, "componentType": 5126, "count": 2, "type": "VEC4"},
        {"bufferView": 2, "byteOffset": 168, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3},
                                "indices": 4, "material": 0, "mode": 4}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}], "images": [{"uri": "red.ppm"}],
    "skins": [{"joints": [2, 3], "inverseBindMatrices": 5}],
    "animations": [{"samplers": [{"input": 6, "output": 7}],
                    "channels": [{"sampler": 0, "target": {"node": 3, "path": "rotation"}}]}]})";

namespace {

// Callers that pass a braced list must name the type, which cannot be deduced from it and decides
// how many bytes each number takes.
template <class Number>
void append(std::string& bytes, const std::vector<Number>& numbers) {
    bytes.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number));
}

const Vec2f kOutline[] = {{0, -1}, {0, 1}, {4, -1}, {4, 1}, {8, -1}, {8, 1}};
// Two triangles for each half, all counterclockwise seen from above: 0, 2, 1 runs (0, -1), (4,
// -1), (0, 1).
const std::vector<uint16_t> kCorners = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};

std::string buffer10() {
    std::string bytes;
    for (const Vec2f& point : kOutline) append<float>(bytes, {point.x(), point.y(), 1, 0, 0, 1, 0.5f, 0.5f});
    append(bytes, kCorners);
    return bytes;
}

std::string buffer20() {
    std::string bytes;
    // glTF 2.0 has y up, so the outline's y becomes -z: (4, -1) is written as (4, 1, 1).
    for (const Vec2f& point : kOutline) append<float>(bytes, {point.x(), 1, -point.y()});
    append(bytes, std::vector<float>(12, 0.5f));
    // Points at x = 4 and 8 follow joint 1, those at x = 0 joint 0. Their one weight of 255 below
    // is normalized to 1.
    for (const Vec2f& point : kOutline) append<uint8_t>(bytes, {point.x() > 0, 0, 0, 0});
    for (size_t i = 0; i < std::size(kOutline); ++i) append<uint8_t>(bytes, {255, 0, 0, 0});
    append(bytes, kCorners);
    // Each matrix undoes its joint's rest position: "root" is at the origin, "elbow" at x = 4.
    for (const Matrixf& unbind : {Matrixf(), Matrixf::translate(-4, 0, 0)}) {
        // Two pointers select the vector's range constructor, which copies the 16 floats between
        // them.
        append<float>(bytes, {unbind.ptr(), unbind.ptr() + 16});
    }
    append<float>(bytes, {0, 2});
    // Quaternions in the order x, y, z, w: no turn, then one about y with w = cos(45°), which is
    // 90 degrees.
    append<float>(bytes, {0, 0, 0, 1, 0, std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    append<float>(bytes, {0, 0, 0, 0, 0, -8});
    return bytes;
}

std::string picture(uint8_t red, uint8_t green) {
    // A binary PPM header for 3 x 3 pixels with values up to 255; 27 bytes of colour follow it.
    std::string bytes = "P6 3 3 255\n";
    for (int pixel = 0; pixel < 9; ++pixel) append<uint8_t>(bytes, {red, green, 0});
    return bytes;
}

}  // namespace

ModelFolder::ModelFolder() {
    folder_.write("strip10.bin", buffer10());
    folder_.write("strip20.bin", buffer20());
    folder_.write("red.ppm", picture(255, 0));
    folder_.write("green.ppm", picture(0, 255));
    QJResourceLoader::instance()->setThemePath(folder_.path().c_str());
    QJResourceLoader::instance()->setDynamicModelPath(folder_.path().c_str());
}

QJTheme* ModelFolder::write(const std::string& name, const std::string& text) {
    folder_.write(name, text);
    return themeOf(name);
}

QJTheme* ModelFolder::themeOf(const std::string& name) {
    // A deque leaves its elements in place as it grows at the end, so pointers returned earlier
    // stay valid.
    themes_.emplace_back().modelName = name;
    return &themes_.back();
}

QJExternalModelNode& externalModel(QJNode& root, const std::string& fid) {
    QJExternalModelNodeFinderByFID finder(fid.c_str());
    root.apply(&finder);
    // at() throws on an empty result, and the cast to a reference throws if the node is of another
    // class.
    return dynamic_cast<QJExternalModelNode&>(*finder.result.at(0));
}

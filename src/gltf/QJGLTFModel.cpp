/*
 * Fills a glTF model object with a placing matrix, vertices and triangle lists taken from its
 * attached document. Both versions pass their primitives to one template, `GeometryGatherer`,
 * which differs only in the type of key that names an accessor. The gatherer first copies a
 * primitive's positions into the shared vertex list and remembers where they begin, then shifts
 * the primitive's indices by that start. The bounding box is computed from the gathered vertices,
 * so it needs `initVertices` to have run.
 */
#include "gltf/QJGLTFModel.h"

#include <algorithm>
#include <map>
#include <set>

#include <tiny_gltf.h>

#include "gltf/AccessorReader.h"
#include "gltf/Lookup.h"
#include "gltf/gltf10/Scene.h"

using gltf::AccessorReader;

namespace {

/// Any number of accessors may describe the same bytes, so a small file could otherwise ask for all memory.
constexpr size_t kMaxGatheredElements = size_t{1} << 24;

/// Identity for too few numbers.
Matrixf matrixOf(const std::vector<double>& numbers) {
    Matrixf matrix;
    // `set` gets a bare pointer and no length, so the size has to be checked first.
    if (numbers.size() >= gltf::kMatrixSize) matrix.set(numbers.data());
    return matrix;
}

template <class Node>
bool givesModelMatrix(const Node& meshedNode) {
    return !meshedNode.matrix.empty() && !meshedNode.children.empty();
}

/// Appends the geometry of a document's primitives to a model. `Key` is what the document names accessors by.
template <class Document, class Key>
class GeometryGatherer {
public:
    GeometryGatherer(QJGLTFModel& model, const Document& document) : model_(model), document_(document) {}

    // Positions go in before indices, because the triangles need the start recorded in
    // `firstVertices_`. Primitives that share a position accessor share one copy of its vertices.
    void add(const Key& indexKey, const std::map<std::string, Key>& attributes) {
        const Key* positionKey = gltf::lookUp(attributes, "POSITION");
        if (!positionKey) return;
        const auto positions = AccessorReader::open(document_, *positionKey);
        const auto indices = AccessorReader::open(document_, indexKey, gltf::AccessorUse::kIndices);
        if (!positions || !indices || positions->componentType() != gltf::kFloat || positions->components() < 3) return;

        if (firstVertices_.count(*positionKey) == 0) {
            if (!takeRoomFor(*positions)) return;
            firstVertices_[*positionKey] = model_.vertices.size();
            appendVertices(*positions);
        }
        // The key is recorded before room is taken, so an index list that found no room is not
        // tried again.
        if (indices->componentType() == gltf::kUnsignedShort && readIndexKeys_.insert(indexKey).second &&
            takeRoomFor(*indices)) {
            appendTriangles(*indices, firstVertices_.at(*positionKey), positions->count());
        }
    }

private:
    // Vertices and indices draw on the same budget. A refused accessor takes nothing from it, so a
    // smaller one may still fit later.
    bool takeRoomFor(const AccessorReader& accessor) {
        if (accessor.count() > room_) return false;
        room_ -= accessor.count();
        return true;
    }

    void appendVertices(const AccessorReader& positions) {
        for (size_t i = 0; i < positions.count(); ++i) {
            model_.vertices.push_back(Vec3d(positions.at(i, 0), positions.at(i, 1), positions.at(i, 2)));
        }
        // The budget of 2^24 elements keeps the count well within 32 bits.
        model_.vertexCount = static_cast<uint32_t>(model_.vertices.size());
    }

    void appendTriangles(const AccessorReader& indices, size_t firstVertex, size_t positionCount) {
        auto& list = model_.indices.emplace_back();
        const auto indexAt = [&](size_t i) { return static_cast<size_t>(indices.at(i)); };
        // One or two indices left over at the end form no triangle: 7 indices give 2 triangles.
        for (size_t i = 0; i + 2 < indices.count(); i += 3) {
            const auto corners = {indexAt(i), indexAt(i + 1), indexAt(i + 2)};
            // Indices count from the accessor's own first vertex, so they are checked before the
            // shift. With 4 positions starting at vertex 100, the corners 0, 1, 3 become 100, 101,
            // 103, while 0, 1, 4 are dropped.
            if (std::max(corners) >= positionCount) continue;
            for (const size_t corner : corners) list.push_back(static_cast<uint32_t>(firstVertex + corner));
        }
    }

    QJGLTFModel& model_;
    const Document& document_;
    std::map<Key, size_t> firstVertices_;
    std::set<Key> readIndexKeys_;
    size_t room_ = kMaxGatheredElements;
};

}  // namespace

void QJGLTFModel::calcBoundingBox() {
    // Both members are public and can disagree, so the smaller count limits the loop.
    const size_t count = std::min<size_t>(vertexCount, vertices.size());
    for (size_t i = 0; i < count; ++i) boundingBox_.expandBy(vertices[i]);
}

QJGLTFModel10::QJGLTFModel10() : QJGLTFModel(1) {}

// Defined here because destroying the `unique_ptr` needs the complete `Scene`, which the header
// only declares.
QJGLTFModel10::~QJGLTFModel10() = default;

void QJGLTFModel10::initMatrix() {
    if (!scene) return;
    const auto& nodes = scene->nodes;
    const auto meshed =
        std::find_if(nodes.begin(), nodes.end(), [](const auto& entry) { return !entry.second.meshes.empty(); });
    // Only the first meshed node in order of id counts; if it does not qualify, no later one is
    // tried and `matrix` stays as it was.
    if (meshed == nodes.end() || !givesModelMatrix(meshed->second)) return;

    std::map<std::string, std::string> parentIds;
    for (const auto& [nodeId, node] : nodes) {
        // If several nodes claim the same only child, the first in order of id becomes its parent.
        if (node.children.size() == 1) parentIds.try_emplace(node.children.front(), nodeId);
    }
    matrix.makeIdentity();
    std::set<std::string> seen;
    // Climbs from the meshed node to its ancestors, multiplying its own matrix first. `seen` ends
    // the climb when the parent links form a cycle.
    for (const std::string* nodeId = &meshed->first; nodeId && seen.insert(*nodeId).second;
         nodeId = gltf::lookUp(parentIds, *nodeId)) {
        matrix.postMult(matrixOf(nodes.at(*nodeId).matrix));
    }
}

void QJGLTFModel10::initVertices() {
    if (!scene) return;
    GeometryGatherer<gltf10::Scene, std::string> gatherer(*this, *scene);
    for (const auto& [meshId, mesh] : scene->meshes) {
        for (const auto& primitive : mesh.primitives) {
            if (!primitive.indices.empty()) gatherer.add(primitive.indices, primitive.attributes);
        }
    }
}

QJGLTFModel20::QJGLTFModel20() : QJGLTFModel(2) {}

QJGLTFModel20::~QJGLTFModel20() = default;

void QJGLTFModel20::initMatrix() {
    if (!model) return;
    const auto& nodes = model->nodes;
    const auto meshed = std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.mesh != -1; });
    if (meshed != nodes.end() && givesModelMatrix(*meshed)) matrix = matrixOf(meshed->matrix);
}

void QJGLTFModel20::initVertices() {
    if (!model) return;
    GeometryGatherer<tinygltf::Model, int> gatherer(*this, *model);
    for (const auto& mesh : model->meshes) {
        for (const auto& primitive : mesh.primitives) gatherer.add(primitive.indices, primitive.attributes);
    }
}

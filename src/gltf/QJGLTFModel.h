#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/data/QJData.h"

namespace gltf10 {
struct Scene;
}
namespace tinygltf {
class Model;
}

/// A loaded glTF document as a data object, with what the nodes need to place and pick it. The renderers read the
/// document itself.
///
/// Attach the document, then call `initMatrix` and `initVertices` once. Without a document they do nothing.
class QJGLTFModel : public QJData {
public:
    /// The major version of the document: 1 or 2.
    [[nodiscard]] const unsigned char& getVersion() const { return version_; }

    /// Takes the matrix of the first node that has a mesh, if that node also has children.
    virtual void initMatrix() = 0;
    /// Gathers the float positions and the 16-bit index lists of the indexed primitives, each accessor once. A
    /// primitive whose data is missing or lies outside its buffer is skipped, as is what exceeds 2^24 vertices and
    /// indices in all.
    virtual void initVertices() = 0;

    /// Stands the model up: a 2.0 document has y pointing up and is drawn turned about x; a 1.0 one is drawn as it is.
    [[nodiscard]] Matrixf uprightMatrix() const { return version_ == 2 ? Matrixf::rotate(kPi / 2, kAxisX) : Matrixf(); }

    void calcBoundingBox() override;

    /// What the model was loaded by.
    std::string name;
    /// In model units.
    std::vector<Vec3f> vertices;
    /// Lists of whole triangles; every entry is a valid index into `vertices`.
    std::vector<std::vector<uint32_t>> indices;
    uint32_t vertexCount = 0;
    Matrixf matrix;

protected:
    explicit QJGLTFModel(unsigned char version) : QJData(QJ_DATA_GLTF_MODEL), version_(version) {}

private:
    unsigned char version_;
};

class QJGLTFModel10 : public QJGLTFModel {
public:
    QJGLTFModel10();
    ~QJGLTFModel10() override;

    /// Also takes in the matrices of the node's ancestors, as far as each has a single child.
    void initMatrix() override;
    void initVertices() override;

    std::unique_ptr<gltf10::Scene> scene;
};

class QJGLTFModel20 : public QJGLTFModel {
public:
    QJGLTFModel20();
    ~QJGLTFModel20() override;

    void initMatrix() override;
    void initVertices() override;

    std::unique_ptr<tinygltf::Model> model;
};

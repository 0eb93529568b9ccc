/*
 * Joins the rooms of a layer into shared vertex and index buffers and keeps them up to date. `of`
 * splits the layer into groups, and the constructor builds the buffers of each group in member
 * order, since `firstVertex` must match where a room's vertices really lie. `refresh` then
 * overwrites single rooms in place, leaving the indices untouched. The draw methods only read the
 * buffers, so a refresh has to come before them for changes to show.
 */
#include "render/areas/ModelBatch.h"

#include <utility>

#include "database/data/areas/QJModel.h"
#include "features/areas/QJModelNode.h"
#include "render/areas/AreaMesh.h"
#include "render/areas/QJMeshBatch.h"
#include "render/shaders/AreaShaders.h"
#include "scene/QJNodeGroup.h"

namespace {

// The changes that call for a new upload of a room's vertices. Both the constructor and `refresh`
// clear these bits once they have read the room.
constexpr unsigned kAnyChange =
    QJModelNode::kDirtyColors | QJModelNode::kDirtyRenderMatrix | QJModelNode::kDirtyColorMapCoords;

/// Any negative light factor makes the program drop the vertex.
constexpr float kHiddenLight = -2.0f;

// Must follow the layout of `AreaVertex`, 4 + 4 + 2 floats, because the constructor hands those
// structs to `QJMeshBatch` as a plain float array and the format decides how many floats it
// copies.
QJVertexFormat areaVertexFormat() {
    QJVertexFormat format;
    format.addElement({QJVertexFormat::Usage::kPosition, 4});
    format.addElement({QJVertexFormat::Usage::kColor, 4});
    format.addElement({QJVertexFormat::Usage::kTextureCoord, 2});
    return format;
}

bool isShown(const QJModelNode& model) {
    return model.isPickable() && model.getVisible();
}

// Puts the light factor into w. A hidden room keeps its place in the buffer and is dropped by the
// program, so hiding or showing it changes vertices but no indices. Vertices without a light value
// keep w = 1.
std::vector<AreaVertex> batchVerticesOf(const QJModelNode& model) {
    std::vector<AreaVertex> vertices = areaVerticesOf(model);
    const std::vector<float>& lights = model.getLightIntensities();
    for (size_t i = 0; i < vertices.size() && i < lights.size(); ++i) {
        vertices[i].position.w() = isShown(model) ? lights[i] : kHiddenLight;
    }
    return vertices;
}

}  // namespace

std::vector<ModelBatch> ModelBatch::of(const QJNodeGroup& layer) {
    std::vector<ModelBatch> batches;
    std::vector<Member> members;
    size_t vertexCount = 0;
    for (QJNode* child : layer.getChildren()) {
        auto* model = dynamic_cast<QJModelNode*>(child);
        const size_t more = model && model->getModelData() ? model->getModelData()->vertexCount : 0;
        if (more == 0) continue;
        // Indices count from the start of a batch, so a room that would pass the limit opens a new
        // batch at vertex 0. A room is never split between two.
        if (vertexCount + more > QJPlane::kMaxVertexCount) {
            batches.push_back(ModelBatch(std::exchange(members, {})));
            vertexCount = 0;
        }
        // Rooms of 100 and 40 vertices start at 0 and 100, and the next one at 140.
        members.push_back({model, vertexCount, isShown(*model), model->getColor().a()});
        vertexCount += more;
    }
    if (!members.empty()) batches.push_back(ModelBatch(std::move(members)));
    return batches;
}

ModelBatch::ModelBatch(std::vector<Member> members) : members_(std::move(members)) {
    unsigned vertexCount = 0;
    unsigned roofIndexCount = 0;
    for (const Member& member : members_) {
        vertexCount += member.model->getModelData()->vertexCount;
        roofIndexCount += member.model->getModelData()->indices.size();
    }

    QJMeshBatch mesh(areaVertexFormat(), QJVertexFormat::PrimitiveType::kTriangles, vertexCount, roofIndexCount);
    Indices walls;
    Indices outlines;
    std::vector<Vec4f> outlineColors;
    for (const Member& member : members_) {
        const QJModel& model = *member.model->getModelData();
        const std::vector<AreaVertex> vertices = batchVerticesOf(*member.model);
        // The mesh shifts the roof indices by the vertices added so far, while walls and outlines
        // are shifted by `firstVertex`. The two agree only if each model has as many positions as
        // its `vertexCount` says.
        mesh.add(reinterpret_cast<const float*>(vertices.data()), vertices.size(), model.indices.data(),
                 model.indices.size());
        appendWalls(walls, model, member.firstVertex);
        appendOutlines(outlines, model, member.firstVertex);
        // Outline colours need a buffer of their own, as the colour in `AreaVertex` belongs to the
        // faces. One copy for each vertex keeps both buffers in step under the same indices.
        outlineColors.insert(outlineColors.end(), vertices.size(), member.model->getLineColor());
        member.model->unDirty(kAnyChange);
    }

    // One index buffer holds roofs, walls and outlines in this order. With 300 roof and 600 wall
    // indices, the walls start at 300 and the outlines at 900.
    Indices indices(mesh.getIndexBufferData(), mesh.getIndexBufferData() + mesh.getAllDrawCount());
    roofs_.count = static_cast<GLsizei>(indices.size());
    walls_ = appendIndices(indices, walls);
    outlines_ = appendIndices(indices, outlines);
    indices_.upload(indices);
    vertices_.uploadBytes(mesh.getVertexBufferData(), mesh.getVertexSize(), GL_DYNAMIC_DRAW);
    outlineColors_.upload(outlineColors);
}

void ModelBatch::refresh() {
    for (Member& member : members_) {
        QJModelNode& model = *member.model;
        // Compares with the state at the last upload, then asks for dirty bits. An unchanged room
        // costs no upload.
        const bool showsAsBefore = member.isShown == isShown(model) && member.alpha == model.getColor().a();
        if (showsAsBefore && !model.isDirty(kAnyChange)) continue;
        // Fits exactly over the old vertices as long as the room's vertex count is the same; a
        // different set of rooms needs new batches.
        vertices_.overwrite(member.firstVertex, batchVerticesOf(model));
        member.isShown = isShown(model);
        member.alpha = model.getColor().a();
        model.unDirty(kAnyChange);
    }
}

void ModelBatch::drawFaces(QJShader20& program, bool texturedRoofs) const {
    pointAttributes({areaPositions(vertices_), areaColors(vertices_), areaTextureCoords(vertices_)});
    indices_.bind();
    program.set(QJModelShader20::kIsLine, false);

    // Without a top colour, each roof takes the colour of its vertices.
    program.set(QJModelShader20::kTopColor, Vec4f());
    program.set(QJModelShader20::kIsTexture, texturedRoofs);
    program.set(QJModelShader20::kIsTop, QJModelShader20::kTopFace);
    GLIndexList::drawBound(GL_TRIANGLES, roofs_);

    // The walls share the vertices' texture coordinates, so the texture must be switched off to
    // keep the heat map on the roofs.
    program.set(QJModelShader20::kIsTexture, false);
    program.set(QJModelShader20::kIsTop, QJModelShader20::kUnlitWallFace);
    GLIndexList::drawBound(GL_TRIANGLES, walls_);
}

void ModelBatch::drawOutlines(QJShader20& program) const {
    // The colour attribute now comes from the outline buffer, and `kIsBatch` is set for it; rooms
    // drawn singly set `kLineColor` instead.
    pointAttributes({areaPositions(vertices_), {kColorAttribute, outlineColors_.name(), 4}});
    indices_.bind();
    program.set(QJModelShader20::kIsLine, true);
    program.set(QJModelShader20::kIsBatch, true);
    GLIndexList::drawBound(GL_LINES, outlines_);
}

void ModelBatch::drawDepth() const {
    pointAttributes({areaPositions(vertices_)});
    indices_.bind();
    GLIndexList::drawBound(GL_TRIANGLES, roofs_);
    GLIndexList::drawBound(GL_TRIANGLES, walls_);
}

#pragma once

// The way from a primitive of either glTF version to a draw call. GL checks no ranges, so everything is checked here.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/gl/GLExtensions.h"
#include "render/gl/GLName.h"
#include "render/gl/VertexAttributes.h"
#include "render/shaders/GltfShaders.h"

/// The components of an accessor type. For a type without a vertex attribute `count` stays as it is; the form for
/// glTF 2.0 also knows the 4 x 4 matrix.
void GMR20GetAccessorCount(int type, int& count);
void GMR20GetAccessorCount20(int type, int& count);
/// The GL mode of a primitive. For line strips, which are not drawn, and unknown modes `glMode` stays as it is.
void GMR20GetPrimitiveMode(int mode, int& glMode);
void GMR20GetPrimitiveMode20(int mode, int& glMode);

/// One primitive, known to read nothing outside its buffers.
struct GltfGeometry {
    void bindVBOs() const;
    /// Draws from the attributes that `bindVBOs` pointed.
    void drawElements() const;

    std::vector<VertexAttribute> attributes;
    GLuint indexBuffer = 0;
    GLenum mode = GL_TRIANGLES;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    size_t indexOffset = 0;
};

using QJGLTFBufferState = GLBufferName;

/// The GL buffers of a document, one for each view that is drawn from. `Key` is what the document names records by.
template <class Document, class Key>
class GltfBuffers {
public:
    explicit GltfBuffers(const Document& document) : document_(document) {}

    /// Feeds those of a primitive's `attributes` that have a location, by semantic. Nothing if there are no positions
    /// or no indices, the mode is not drawn, or something is missing, out of range or more than GL can take.
    [[nodiscard]] std::optional<GltfGeometry> upload(const std::map<std::string, Key>& attributes, const Key& indices,
                                                     int mode, const AttributeLocations& locations);

private:
    /// Lowers `vertexCount` to the accessor's count.
    std::optional<VertexAttribute> uploadAttribute(const Key& accessor, GLuint location, size_t& vertexCount);
    bool uploadIndices(const Key& accessor, size_t vertexCount, GltfGeometry& geometry);
    /// Uploads the view at its first use. 0 for a view without a target.
    GLuint bufferOfView(const Key& view);

    const Document& document_;
    const bool hasWideIndices_ = hasGLExtension("GL_OES_element_index_uint");
    std::map<Key, QJGLTFBufferState> bufferStates_;
};

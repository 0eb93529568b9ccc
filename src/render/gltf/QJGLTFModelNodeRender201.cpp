/*
 * Draws glTF 1.0 meshes with a built-in program instead of the shaders that the document brings.
 * For each technique it works out which attributes and uniforms of that program its parameters
 * correspond to. With these tables initBuffers uploads the primitives and resolves their materials
 * into lists of ready uniform values and textures, and initTexture then fills the textures that
 * the materials asked for. Drawing only runs through the finished primitives and looks nothing up
 * in the document.
 */
#include "render/gltf/QJGLTFModelNodeRender201.h"

#include <algorithm>
#include <set>

#include "gltf/Lookup.h"
#include "gltf/gltf10/Scene.h"

using gltf::lookUp;

namespace {

using Slots = QJGLTFShader20;

constexpr int kPictureBits = 8;
/// What a material without an emission value adds to its colour.
const Vec4d kNoEmission(0, 0, 0, 1);
/// As many as GL ES 2 promises.
constexpr size_t kTextureUnitCount = 8;

/// The first parameter that has a semantic decides where that goes: nowhere, if the program lacks its attribute.
AttributeLocations attributeLocationsOf(const gltf10::Technique& technique, const QJGLTFShader20& program) {
    // Goes from GLSL name to parameter to semantic. If a technique ties a_position to the
    // parameter "pos", and "pos" has the semantic POSITION, the result maps POSITION to the
    // program's location of a_position.
    AttributeLocations byParameter;
    for (const auto& [glslName, parameter] : technique.attributes) {
        if (const GLuint* location = lookUp(program.attribNameMap(), glslName)) byParameter[parameter] = *location;
    }
    AttributeLocations bySemantic;
    std::set<std::string> decided;
    for (const auto& [name, parameter] : technique.parameters) {
        const GLuint* location = lookUp(byParameter, name);
        // The insertion must stay on the left: it marks the semantic as decided even when the
        // parameter has no location, so that no later parameter takes its place.
        if (decided.insert(parameter.semantic).second && location) bySemantic[parameter.semantic] = *location;
    }
    return bySemantic;
}

std::map<std::string, Slots::Slot> uniformSlotsOf(const gltf10::Technique& technique, const QJGLTFShader20& program) {
    std::map<std::string, Slots::Slot> slots;
    // Keyed by the technique's parameter name, since that is what a material's values use.
    // Uniforms that the program does not know are dropped.
    for (const auto& [glslName, parameter] : technique.uniforms) {
        if (const auto* slot = lookUp(program.uniformNameMap(), glslName)) slots[parameter] = *slot;
    }
    // Slots from kIsHighlight on can also be reached by the program's own uniform names, without
    // the technique declaring them. Such a name replaces an equal parameter name from above.
    for (const auto& [glslName, slot] : program.uniformNameMap()) {
        if (slot >= Slots::kIsHighlight) slots[glslName] = slot;
    }
    return slots;
}

// The only vector slots a material may set; four numbers meant for any other slot are ignored.
bool takesVector(Slots::Slot slot) {
    return slot == Slots::kEmission || slot == Slots::kSpecular || slot == Slots::kHighLightColor ||
           slot == Slots::kMaskColor;
}

// The file stores GL's own enum values, so they are cast and not translated.
TextureSampling samplingOf(const gltf10::Sampler& sampler) {
    TextureSampling sampling;
    sampling.minFilter = static_cast<GLenum>(sampler.minFilter);
    sampling.magFilter = static_cast<GLenum>(sampler.magFilter);
    sampling.wrapS = static_cast<GLenum>(sampler.wrapS);
    sampling.wrapT = static_cast<GLenum>(sampler.wrapT);
    return sampling;
}

}  // namespace

const gltf10::Scene* QJGLTFModelNodeRender201::document() const {
    // Null if there is no data or it is of another version. The set-up steps use the result
    // unchecked, because lazzyInit runs them only once hasDocument is true.
    const auto* data = dynamic_cast<const QJGLTFModel10*>(node().getGLTFModelData());
    return data ? data->scene.get() : nullptr;
}

void QJGLTFModelNodeRender201::initShader() {
    shader_ = acquireShader(QJ_SHADER_GLTF_1);
}

void QJGLTFModelNodeRender201::initShaderExt() {
    // Relies on initShader having acquired the glTF 1.0 program just before.
    const auto& program = static_cast<const QJGLTFShader201&>(*shader_);
    for (const auto& [id, technique] : document()->techniques) {
        programStates_[id] = {attributeLocationsOf(technique, program), uniformSlotsOf(technique, program)};
    }
}

void QJGLTFModelNodeRender201::initBuffers() {
    const gltf10::Scene& scene = *document();
    // Without this a second call would append every primitive again.
    releaseBuffers();
    buffers_.emplace(scene);
    for (const auto& [id, mesh] : scene.meshes) {
        for (const gltf10::Primitive& primitive : mesh.primitives) {
            const gltf10::Material* material = lookUp(scene.materials, primitive.material);
            const auto* program = material ? lookUp(programStates_, material->technique) : nullptr;
            // A primitive without a known material and technique is left out, as there is no
            // telling where its attributes go.
            if (!program) continue;
            auto geometry =
                buffers_->upload(primitive.attributes, primitive.indices, primitive.mode, program->attributeLocations);
            // Resolving only after a successful upload also means that no texture is requested for
            // a primitive that is not drawn.
            if (geometry) primitives_.push_back({std::move(*geometry), resolve(*material, *program)});
        }
    }
}

QJGLTFModelNodeRender201::Material QJGLTFModelNodeRender201::resolve(const gltf10::Material& material,
                                                                     const QJGLTFProgramStateExt10& program) {
    // Cannot throw: the caller found the program state under this id, and initShaderExt makes
    // states only for techniques of the document.
    const gltf10::Technique& technique = document()->techniques.at(material.technique);
    Material resolved;
    for (const auto& [name, value] : material.values) {
        const gltf10::TechniqueParameter* parameter = lookUp(technique.parameters, name);
        const Slots::Slot* slot = lookUp(program.uniformSlots, name);
        // A negative location means that the linked program has no such uniform. A missing slot
        // alone does not end the step, since a texture needs none.
        if (!parameter || (slot && shader_->uniformLocations()[*slot] < 0)) continue;

        const std::vector<double>& numbers = value.numberArray;
        // Textures get their units in the order of the material's values. A ninth one fails here
        // and matches no other branch, so it is dropped.
        if (parameter->type == GL_SAMPLER_2D && resolved.textures.size() < kTextureUnitCount) {
            // Creates an empty entry under the texture's id, which initTexture fills later. The
            // address stays valid because a std::map does not move its elements when others are
            // added.
            resolved.textures.push_back(&textureStates_[value.stringValue]);
        } else if (parameter->type == GL_FLOAT && slot && *slot == Slots::kShininess && !numbers.empty()) {
            resolved.numbers.emplace_back(*slot, numbers[0]);
        } else if (parameter->type == GL_FLOAT_VEC4 && slot && takesVector(*slot) &&
                   numbers.size() >= Vec4f::num_components) {
            resolved.vectors.emplace_back(*slot, Vec4d(numbers[0], numbers[1], numbers[2], numbers[3]));
        }
    }
    // The program is shared, so a material shows what was drawn before unless it sets its colour: unit 0 and the
    // emission. Without them it is black.
    if (resolved.textures.empty()) resolved.textures.push_back(&noTexture_);
    const auto setsEmission = [](const auto& vector) { return vector.first == Slots::kEmission; };
    if (std::none_of(resolved.vectors.begin(), resolved.vectors.end(), setsEmission)) {
        resolved.vectors.emplace_back(Slots::kEmission, kNoEmission);
    }
    return resolved;
}

void QJGLTFModelNodeRender201::initTexture() {
    const gltf10::Scene& scene = *document();
    // Visits just the ids that the materials named, so it has to run after initBuffers.
    for (auto& [id, state] : textureStates_) {
        const gltf10::Texture* texture = lookUp(scene.textures, id);
        const gltf10::Sampler* sampler = texture ? lookUp(scene.samplers, texture->sampler) : nullptr;
        const gltf10::Image* image = texture ? lookUp(scene.images, texture->source) : nullptr;
        // The entry stays empty, and the materials that point to it keep a valid pointer.
        if (!sampler || !image || !image->imageData) continue;

        const gltf10::ImageData& data = *image->imageData;
        const GltfPicture picture{data.width, data.height, data.component, kPictureBits, data.pixels};
        // Named after the image and not the texture: two textures of one image get the same GL
        // texture, and the sampling counts only for the one that creates it.
        state = makeGltfTexture(node().getView(), texture->source, picture, samplingOf(*sampler));
    }
}

void QJGLTFModelNodeRender201::releaseBuffers() {
    // The primitives hold geometry that was uploaded through the buffers, so they go first.
    primitives_.clear();
    buffers_.reset();
}

void QJGLTFModelNodeRender201::drawScene(const Matrixf& modelView) {
    // Set once for all primitives, as they share one placement.
    shader_->set(Slots::kModelViewMatrix, modelView);
    for (const Primitive& primitive : primitives_) drawPrimitive(primitive);
}

void QJGLTFModelNodeRender201::drawPrimitive(const Primitive& primitive) {
    primitive.geometry.bindVBOs();
    // Uniforms keep their values in the program between draws, so each primitive sets those of its
    // material again.
    for (const auto& [slot, number] : primitive.material.numbers) shader_->set(slot, number);
    for (const auto& [slot, vector] : primitive.material.vectors) shader_->set(slot, vector);
    // The position in the list is the unit: the first texture goes to unit 0, the second to unit
    // 1. The last unit stays active until the shared render switches back to unit 0.
    GLenum unit = GL_TEXTURE0;
    for (const QJGLTFTextureState* texture : primitive.material.textures) {
        glActiveTexture(unit++);
        texture->bind();
    }
    primitive.geometry.drawElements();
}

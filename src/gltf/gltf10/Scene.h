#pragma once

// A glTF 1.0 document, with the names that its JSON uses. Records refer to each other by id, and the loader checks none
// of those references: read buffer data through gltf/AccessorReader.h.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gltf/GltfCodes.h"
#include "gltf/gltf10/ImageData.h"

namespace gltf10 {

struct Buffer {
    std::string name;
    std::vector<unsigned char> data;
};

struct BufferView {
    std::string name;
    std::string buffer;
    uint32_t byteOffset = 0;
    uint32_t byteLength = 0;
    int target = gltf::kNoTarget;
};

struct Accessor {
    std::string bufferView;
    std::string name;
    uint32_t byteOffset = 0;
    /// 0 for packed elements.
    uint32_t byteStride = 0;
    int componentType = 0;
    uint32_t count = 0;
    /// A `gltf::ElementKind`.
    int type = 0;
    std::vector<double> minValues;
    std::vector<double> maxValues;
};

/// One without a material, or of another mode than triangles, has neither attributes nor indices.
struct Primitive {
    /// Accessor ids by semantic, such as "POSITION".
    std::map<std::string, std::string> attributes;
    std::string material;
    std::string indices;
    int mode = gltf::kTriangles;
};

struct Mesh {
    std::string name;
    std::vector<Primitive> primitives;
};

/// The number lists are as long as the file made them.
struct Node {
    std::string name;
    std::vector<std::string> children;
    std::vector<double> rotation;
    std::vector<double> scale;
    std::vector<double> translation;
    std::vector<double> matrix;
    std::vector<std::string> meshes;
};

/// A value of a material: a texture id or numbers.
struct Parameter {
    std::string stringValue;
    std::vector<double> numberArray;
};

struct Material {
    std::string name;
    std::string technique;
    std::map<std::string, Parameter> values;
};

/// Copies share the picture.
struct Image {
    std::string name;
    int width = 0;
    int height = 0;
    int component = 0;
    /// Set for a picture in the body of a binary container.
    std::string bufferView;
    std::string mimeType;
    ImageDataRef imageData;
};

/// The formats are what the file claims; the pixels are as `ImageData` describes them.
struct Texture {
    int format = gltf::kRgba;
    int internalFormat = gltf::kRgba;
    std::string sampler;
    std::string source;
    int target = gltf::kTexture2D;
    int type = gltf::kUnsignedByte;
    std::string name;
};

struct Sampler {
    int magFilter = gltf::kLinear;
    int minFilter = gltf::kLinear;
    int wrapS = gltf::kRepeat;
    int wrapT = gltf::kRepeat;
};

struct Program {
    std::vector<std::string> attributes;
    std::string vertexShader;
    std::string fragmentShader;
};

struct Shader {
    int type = 0;
    /// Empty unless the text is in a data URI: shader files are not read.
    std::string source;
};

struct TechniqueParameter {
    std::string semantic;
    /// A GL type, or -1.
    int type = -1;
};

struct Technique {
    std::string program;
    /// Parameter names by GLSL name.
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::string> uniforms;
    /// Exactly the parameters that `attributes` and `uniforms` name.
    std::map<std::string, TechniqueParameter> parameters;
    std::vector<int> enableStates;
};

struct Asset {
    std::string generator;
    std::string version;
    std::string profileApi;
    std::string profileVersion;
    bool premultipliedAlpha = false;
};

struct Scene {
    std::map<std::string, Accessor> accessors;
    std::map<std::string, Buffer> buffers;
    std::map<std::string, BufferView> bufferViews;
    std::map<std::string, Material> materials;
    std::map<std::string, Mesh> meshes;
    std::map<std::string, Node> nodes;
    std::map<std::string, Texture> textures;
    std::map<std::string, Sampler> samplers;
    std::map<std::string, Image> images;
    std::map<std::string, Program> programs;
    std::map<std::string, Shader> shaders;
    std::map<std::string, Technique> techniques;
    /// The ids of each scene's root nodes.
    std::map<std::string, std::vector<std::string>> scenes;
    std::string defaultScene;
    Asset asset;
};

}  // namespace gltf10

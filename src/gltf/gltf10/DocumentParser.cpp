/*
 * Turns the JSON text of a glTF 1.0 document into the records of a `Scene`. `parseDocument` builds
 * the JSON tree, checks the required members, clears the scene and then reads one section after
 * another. `readSection` walks a section and gives each member to the function for its record
 * type. The first function to answer false ends the whole load, and the messages all go to the one
 * `ErrorLog` passed along. Ids that refer to other records are stored as text and not looked up by
 * the record functions defined here.
 */
#include "gltf/gltf10/DocumentParser.h"

#include <utility>

#include "gltf/ModelFile.h"
#include "gltf/gltf10/JsonObject.h"

// Each `read...` function takes one record, and answers false when the load must end.

namespace gltf10 {

namespace {

// Names are compared exactly, so "vec3" in lower case is not found.
constexpr std::pair<std::string_view, gltf::ElementKind> kElementKinds[] = {
    {"SCALAR", gltf::kScalar}, {"VEC2", gltf::kVec2}, {"VEC3", gltf::kVec3}, {"VEC4", gltf::kVec4},
    {"MAT2", gltf::kMat2},     {"MAT3", gltf::kMat3}, {"MAT4", gltf::kMat4},
};

// Both bounds are inclusive and apply to the truncated number.
constexpr int kFirstComponentType = gltf::kByte;
constexpr int kLastComponentType = 5127;

bool readAsset(Asset& asset, const JsonObject& json) {
    json.ReadStringProperty(asset.generator, "generator");
    json.ReadStringProperty(asset.version, "version");
    if (const auto* flag = json.find<bool>("premultipliedAlpha")) asset.premultipliedAlpha = *flag;
    // An absent profile is fine, but one that is present and not an object ends the load.
    if (!json.has("profile")) return true;

    const auto profile = json.object("profile");
    if (!profile) return json.log().fail("Invalid `profile' property.\n");
    profile->ReadStringProperty(asset.profileApi, "api");
    profile->ReadStringProperty(asset.profileVersion, "version");
    return true;
}

bool readBufferView(BufferView& view, const JsonObject& json) {
    json.ReadStringProperty(view.name, "name");
    json.readInt(view.target, "target");
    // Folds every unknown target into `kNoTarget`, so a record holds one of three values.
    if (view.target != gltf::kArrayBuffer && view.target != gltf::kElementArrayBuffer) view.target = gltf::kNoTarget;
    // `byteLength` is not marked as required, yet the answer of its read still decides whether the
    // load goes on.
    return json.ReadStringProperty(view.buffer, "buffer", Need::kRequired) &&
           json.readSize(view.byteOffset, "byteOffset", Need::kRequired) &&
           json.readSize(view.byteLength, "byteLength");
}

// Writes `kind` only when the name is in the table; any other name ends the load.
bool readElementKind(int& kind, const JsonObject& json) {
    std::string name;
    if (!json.ReadStringProperty(name, "type", Need::kRequired)) return false;
    for (const auto& [knownName, knownKind] : kElementKinds) {
        if (name != knownName) continue;
        kind = knownKind;
        return true;
    }
    return json.log().fail("Unsupported `type` for accessor object. Got \"" + name + "\"\n");
}

bool readAccessor(Accessor& accessor, const JsonObject& json) {
    double componentType = 0;
    // The chain stops at the first property that fails, so the later ones are neither read nor
    // reported.
    const bool isComplete = json.ReadStringProperty(accessor.bufferView, "bufferView", Need::kRequired) &&
                            json.readSize(accessor.byteOffset, "byteOffset", Need::kRequired) &&
                            json.ReadNumberProperty(componentType, "componentType", Need::kRequired) &&
                            json.readSize(accessor.count, "count", Need::kRequired) &&
                            readElementKind(accessor.type, json) && json.readSize(accessor.byteStride, "byteStride");
    if (!isComplete) return false;

    json.ReadStringProperty(accessor.name, "name");
    json.ReadNumberArrayProperty(accessor.minValues, "min");
    json.ReadNumberArrayProperty(accessor.maxValues, "max");
    // The fraction is cut off before the range check, so 5126.9 is taken as 5126. The message
    // below shows the number before truncation.
    accessor.componentType = truncateToInt(componentType);
    if (accessor.componentType >= kFirstComponentType && accessor.componentType <= kLastComponentType) return true;
    return json.log().fail("Invalid `componentType` in accessor. Got " + formatNumber(componentType) + "\n");
}

/// Copies members up to the first that is no string, and tells whether there was none.
bool copyStringMembers(std::map<std::string, std::string>& out, const JsonObject& json, const std::string& key) {
    // A member that is absent or is not an object counts as having nothing to copy, which is no
    // error.
    const auto* members = json.find<picojson::object>(key);
    if (!members) return true;
    // picojson keeps members sorted by name. From {"A": "x", "B": 3, "C": "y"} only A is copied
    // before the answer is false.
    for (const auto& [name, value] : *members) {
        if (!value.is<std::string>()) return false;
        out[name] = value.get<std::string>();
    }
    return true;
}

/// Stops at the first problem, but the primitive stays in its mesh.
Primitive primitiveOf(const JsonObject& json) {
    Primitive primitive;
    // The primitive returned here has no indices, so `QJGLTFModel10::initVertices` passes over it.
    if (!json.ReadStringProperty(primitive.material, "material", Need::kRequired)) return primitive;

    // Preset so that a primitive without a mode counts as triangles.
    int mode = gltf::kTriangles;
    json.readInt(mode, "mode");
    // Another mode costs only this primitive its geometry; the message is logged and the load goes
    // on.
    if (mode != gltf::kTriangles) {
        json.log().add("Currently GLTF10Loader doesn not support primitive mode other \nthan TRIANGLES.\n");
        return primitive;
    }
    json.ReadStringProperty(primitive.indices, "indices");
    if (!copyStringMembers(primitive.attributes, json, "attributes"))
        json.log().add("attribute expects string value.\n");
    return primitive;
}

bool readMesh(Mesh& mesh, const JsonObject& json) {
    json.ReadStringProperty(mesh.name, "name");
    const auto* primitives = json.find<picojson::array>("primitives");
    // A mesh without a `primitives` array is kept, with none.
    if (!primitives) return true;
    for (const picojson::value& element : *primitives) {
        // Stricter than the problems inside a primitive: an element that is no object ends the
        // load.
        if (!element.is<picojson::object>()) return json.log().fail("Invalid `primitives` array.\n");
        // Hands on the same log, so messages about a primitive reach the caller's text too.
        mesh.primitives.push_back(primitiveOf({element.get<picojson::object>(), json.log()}));
    }
    return true;
}

bool readNode(Node& node, const JsonObject& json) {
    json.ReadStringProperty(node.name, "name");
    json.ReadNumberArrayProperty(node.rotation, "rotation");
    json.ReadNumberArrayProperty(node.scale, "scale");
    json.ReadNumberArrayProperty(node.translation, "translation");
    json.ReadNumberArrayProperty(node.matrix, "matrix");
    json.ReadStringArrayProperty(node.meshes, "meshes");
    // A node whose `children` is absent or not an array is a leaf. Only an array that cannot be
    // read as strings ends the load, which is why the type is tested first.
    if (!json.find<picojson::array>("children") || json.ReadStringArrayProperty(node.children, "children")) return true;
    return json.log().fail("Invalid `children` array.\n");
}

// The record of a scene is just its list of root node ids. Here the answer of the array read is
// the result, so a failed read ends the load.
bool readRootNodes(std::vector<std::string>& nodeIds, const JsonObject& json) {
    return json.ReadStringArrayProperty(nodeIds, "nodes");
}

bool readMaterial(Material& material, const JsonObject& json) {
    json.ReadStringProperty(material.name, "name");
    json.ReadStringProperty(material.technique, "technique");
    const auto values = json.object("values");
    if (!values) return true;
    for (const auto& [name, value] : values->members()) {
        // Creates the entry before its type is known, so a value of an unsupported type still
        // leaves an empty parameter under its name.
        Parameter& parameter = material.values[name];
        values->ReadStringProperty(parameter.stringValue, name);
        values->ReadNumberArrayProperty(parameter.numberArray, name);
        // A plain number is stored as an array of one, so 0.5 becomes {0.5} and readers need only
        // one numeric form.
        if (value.is<double>()) parameter.numberArray = {value.get<double>()};
    }
    return true;
}

bool readTexture(Texture& texture, const JsonObject& json) {
    json.readInt(texture.format, "format");
    json.readInt(texture.internalFormat, "internalFormat");
    json.readInt(texture.target, "target");
    json.readInt(texture.type, "type");
    json.ReadStringProperty(texture.name, "name");
    // Only the two ids are required; the numbers above keep the record's defaults when absent.
    return json.ReadStringProperty(texture.sampler, "sampler", Need::kRequired) &&
           json.ReadStringProperty(texture.source, "source", Need::kRequired);
}

// Both shader ids are required, but the shaders themselves are read in a later section.
bool readProgram(Program& program, const JsonObject& json) {
    json.ReadStringArrayProperty(program.attributes, "attributes");
    return json.ReadStringProperty(program.vertexShader, "vertexShader", Need::kRequired) &&
           json.ReadStringProperty(program.fragmentShader, "fragmentShader", Need::kRequired);
}

TechniqueParameter parameterOf(const JsonObject& technique, const std::string& name) {
    TechniqueParameter parameter;
    const auto parameters = technique.object("parameters");
    // `parameters` may be missing, or may lack this name; either way the caller gets a default
    // parameter instead of an error.
    if (const auto json = parameters ? parameters->object(name) : std::nullopt) {
        json->readInt(parameter.type, "type");
        json->ReadStringProperty(parameter.semantic, "semantic");
    }
    return parameter;
}

bool readTechnique(Technique& technique, const JsonObject& json) {
    json.ReadStringProperty(technique.program, "program");
    if (!copyStringMembers(technique.attributes, json, "attributes") ||
        !copyStringMembers(technique.uniforms, json, "uniforms")) {
        return json.log().fail("The attributes and uniforms of a technique must be strings.\n");
    }
    // Both maps lead from a GLSL name to a parameter name, and `parameters` is keyed by the
    // latter. With {"a_pos": "position"} the entry "position" is read; a parameter that nothing
    // binds is left out.
    for (const auto* bindings : {&technique.attributes, &technique.uniforms}) {
        for (const auto& [glslName, name] : *bindings) technique.parameters[name] = parameterOf(json, name);
    }
    std::vector<double> enabled;
    // Without `states` the list stays empty, and the technique enables nothing.
    if (const auto states = json.object("states")) states->ReadNumberArrayProperty(enabled, "enable");
    for (const double state : enabled) technique.enableStates.push_back(truncateToInt(state));
    return true;
}

// Every property is optional, so a sampler never ends the load.
bool readSampler(Sampler& sampler, const JsonObject& json) {
    json.readInt(sampler.magFilter, "magFilter");
    json.readInt(sampler.minFilter, "minFilter");
    json.readInt(sampler.wrapS, "wrapS");
    json.readInt(sampler.wrapT, "wrapT");
    return true;
}

/// Reads every member of a section as a record. A section that is absent or no object has none.
template <class Record, class ReadRecord>
bool readSection(std::map<std::string, Record>& records, const JsonObject& root, const std::string& key,
                 ReadRecord readRecord) {
    const auto section = root.object(key);
    if (!section) return true;
    for (const auto& member : section->members()) {
        const std::string& id = member.first;
        const auto json = section->object(id);
        if (!json) return root.log().fail("\"" + id + "\" in \"" + key + "\" is not an object.\n");
        // A fresh record for each member, so no value carries over from the one before.
        Record record;
        // A record that fails is not stored, while those before it stay in the scene.
        if (!readRecord(record, *json)) return false;
        // Assignment replaces a record of the same id that `clearForLoad` kept from an earlier
        // load.
        records[id] = std::move(record);
    }
    return true;
}

// Checks types only: `scene` must be a string, but whether it names an existing scene is not
// tested. `meshes` is not required.
bool hasRequiredMembers(const JsonObject& root) {
    const auto missing = [&](const std::string& key) {
        return root.log().fail("\"" + key + "\" object not found in .gltf\n");
    };
    if (!root.find<std::string>("scene")) return missing("scene");
    for (const char* key : {"scenes", "nodes", "accessors", "buffers", "bufferViews"}) {
        if (!root.object(key)) return missing(key);
    }
    return true;
}

bool readSections(Scene& scene, const JsonObject& root, const ByteSources& sources) {
    // These two lambdas bind the extra arguments, so that `readSection` can call every reader with
    // just a record and its JSON.
    const auto buffer = [&](Buffer& record, const JsonObject& json) { return readBuffer(record, json, sources); };
    const auto image = [&](Image& record, const JsonObject& json) { return readImage(record, json, sources, scene); };
    const auto asset = root.object("asset");
    // The order matters: `readImage` is handed the scene, so buffers and buffer views are filled
    // before images are read. The first false skips all the sections after it.
    return (!asset || readAsset(scene.asset, *asset)) && readSection(scene.buffers, root, "buffers", buffer) &&
           readSection(scene.bufferViews, root, "bufferViews", readBufferView) &&
           readSection(scene.accessors, root, "accessors", readAccessor) &&
           readSection(scene.meshes, root, "meshes", readMesh) && readSection(scene.nodes, root, "nodes", readNode) &&
           readSection(scene.scenes, root, "scenes", readRootNodes) &&
           root.ReadStringProperty(scene.defaultScene, "scene") &&
           readSection(scene.materials, root, "materials", readMaterial) &&
           readSection(scene.images, root, "images", image) &&
           readSection(scene.textures, root, "textures", readTexture) &&
           readSection(scene.programs, root, "programs", readProgram) &&
           readSection(scene.techniques, root, "techniques", readTechnique) &&
           readSection(scene.shaders, root, "shaders", readShader) &&
           readSection(scene.samplers, root, "samplers", readSampler);
}

/// Materials, samplers, shaders and the asset of an earlier load stay, unless the document replaces them.
void clearForLoad(Scene& scene) {
    // Starting from a new `Scene` resets everything that is not moved over below, including fields
    // added later.
    Scene cleared;
    cleared.materials = std::move(scene.materials);
    cleared.samplers = std::move(scene.samplers);
    cleared.shaders = std::move(scene.shaders);
    cleared.asset = std::move(scene.asset);
    scene = std::move(cleared);
}

}  // namespace

bool parseDocument(Scene& scene, std::string_view text, const ByteSources& sources, ErrorLog log) {
    // Has to come before the parse, since the parser itself recurses once for each level.
    if (gltf::isNestedTooDeeply(text)) return log.failWithOnly("The JSON text is nested too deeply.\n");
    picojson::value tree;
    std::string syntaxError;
    picojson::parse(tree, text.begin(), text.end(), &syntaxError);
    if (!syntaxError.empty()) return log.failWithOnly(syntaxError);
    if (!tree.is<picojson::object>()) return log.fail("The JSON text is not an object.\n");

    const JsonObject root(tree.get<picojson::object>(), log);
    // Done before the scene is cleared, so a document that fails up to here leaves the earlier
    // scene untouched.
    if (!hasRequiredMembers(root)) return false;
    clearForLoad(scene);
    return readSections(scene, root, sources);
}

}  // namespace gltf10

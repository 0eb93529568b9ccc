// A glTF model of either version, text or binary: placed by a theme and as a dynamic model, drawn and picked.

#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJExternalModelNode.h"
#include "gltf/gltf10/GLTF10Loader.h"
#include "gltf/gltf10/Scene.h"
#include "mutation/Mutators.h"
#include "scene/layers/QJSceneNode.h"
#include "support/FakeClock.h"
#include "support/MapBuilder.h"
#include "support/ModelFolder.h"
#include "support/Stage.h"
#include "view/QJView20.h"

namespace {

std::string mapWithOneModel() {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(-8, -8, 8, 8));
    map.floor(1).externalModel(2, {0, 0});
    return map.bytes();
}

// The members are built in this order: `mapPath` writes through `models`, so `models` must stay
// above it.
struct Fixture {
    ModelFolder models;
    const std::string mapPath = models.files().write("one-model.map", mapWithOneModel());
    Stage stage;
};

/// No theme or marker leads to this loader.
void loadBinary10(const std::string& path) {
    gltf10::Scene scene;
    std::string errors;
    gltf10::GLTF10Loader().LoadBinaryFromFile(&scene, &errors, path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    gltf10::ImageData::clearAllImage();
    FakeClock clock;

    const std::string file = fileOf(data, size);
    QJExternalModelTheme style;
    // The first four bytes decide the extension: a file that begins with glTF is stored as binary,
    // anything else, an empty input included, as text.
    style.modelName = file.rfind("glTF", 0) == 0 ? "input.glb" : "input.gltf";
    loadBinary10(fixture.models.files().write(style.modelName, file));

    const auto view = fixture.stage.open(fixture.mapPath);
    // Floor 1 and model 2 of `mapWithOneModel` make up this id, so the two must change together.
    QJExternalModelNode& placed = externalModel(*view->getSceneNode(), "1-2");
    placed.setTheme(&style);
    // An input that gives the placed node no model data ends here, so the dynamic model and the
    // drawing only see inputs that did.
    if (!placed.getGLTFModelData()) return 0;

    view->getSceneNode()->getOrCreateDynamicModelLayer()->addDynamicModelNode(style.modelName.c_str());
    view->render();
    clock.set(0.7);
    Stage::play(*view);
    return 0;
}

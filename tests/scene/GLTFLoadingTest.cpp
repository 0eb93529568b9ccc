/*
 * Writes a minimal model of each glTF version into a folder and checks which names the theme
 * loaders and the path loader accept.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "gltf/gltf10/Scene.h"
#include "scene/models/QJGLTFLoading.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

TEST(GLTFLoading, FindsModelsInTheirFoldersWhichOnlyTheHostMayLeave) {
    const FakeHost resetsTheFolders;
    const TempFolder folder;
    folder.write("theme/models/old.gltf", R"({"scene": "", "scenes": {}, "nodes": {}, "accessors": {}, "buffers": {},
                                              "bufferViews": {}})");
    folder.write("theme/models/new.gltf", R"({"asset": {"version": "2.0"}})");
    QJResourceLoader::instance()->setThemePath(folder.path("theme/").c_str());
    QJResourceLoader::instance()->setThemeGLTFDir("models/");
    QJResourceLoader::instance()->setDynamicModelPath(folder.path("theme/").c_str());

    EXPECT_TRUE(QJLoadThemeGLTF10("old.gltf"));
    EXPECT_TRUE(QJLoadThemeGLTF20("new.gltf"));
    // The file does exist at that path, so the refusal comes from the step out of the folder.
    EXPECT_FALSE(QJLoadThemeGLTF10("../models/old.gltf"));
    EXPECT_FALSE(QJLoadThemeGLTF20("../models/new.gltf"));
    // Dynamic models are sought directly in theme/, which has no new.gltf; unlike the theme
    // loaders, this one accepts a parent step.
    EXPECT_FALSE(QJLoadPathGLTF20("new.gltf"));
    EXPECT_TRUE(QJLoadPathGLTF20("../theme/models/new.gltf"));
    // The cast gives both entries one type, without which the list could not be deduced.
    for (const char* name : {"", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(QJLoadThemeGLTF10(name) || QJLoadThemeGLTF20(name) || QJLoadPathGLTF20(name));
    }
}

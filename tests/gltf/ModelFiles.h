#pragma once

// What the glTF tests share to write small model files and to load them as the engine does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "gltf/LoadDocument.h"
#include "gltf/QJGLTFModel.h"
#include "gltf/gltf10/Scene.h"
#include "support/TempFolder.h"

/// Starts each test with an empty picture cache and a folder of its own.
class GltfTest : public testing::Test {
protected:
    GltfTest() { gltf10::ImageData::clearAllImage(); }

    TempFolder folder;
};

template <class Number>
std::string bytesOf(const std::vector<Number>& numbers) {
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

/// A grey picture of one row.
inline std::string pictureFile(int width) {
    return "P5 " + std::to_string(width) + " 1 255\n" + std::string(width, 'x');
}

/// `text` with the first `from` replaced. Throws when there is none.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// Null when the file does not load as that version.
inline std::unique_ptr<QJGLTFModel> loadModel(int version, const std::string& path) {
    std::unique_ptr<QJGLTFModel> result;
    if (auto scene = version == 1 ? loadGltf10(path) : nullptr) {
        auto data = std::make_unique<QJGLTFModel10>();
        data->scene = std::move(scene);
        result = std::move(data);
    } else if (auto model = version == 2 ? loadGltf20(path) : nullptr) {
        auto data = std::make_unique<QJGLTFModel20>();
        data->model = std::move(model);
        result = std::move(data);
    } else {
        return nullptr;
    }
    result->initMatrix();
    result->initVertices();
    return result;
}

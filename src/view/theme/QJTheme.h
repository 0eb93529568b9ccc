#pragma once

// The style records of a theme file. Each reads itself from its JSON object; a member that is missing or has the wrong
// type leaves the field at its default. Picture and model names never hold a ".." component.

#include <cstdint>
#include <string>

#include "foundation/Json.h"
#include "foundation/Math.h"

enum class QJThemeType : std::uint64_t {
    kBase = 1,
    kView = 2,
    kModel = 4,
    kText = 8,
    kExtent = 16,
    kImage = 32,
    kPolygon = 64,
    kExternalModel = 128,
};

struct QJTheme {
    explicit QJTheme(QJThemeType type = QJThemeType::kBase) : themeType(type) {}
    virtual ~QJTheme() = default;

    QJThemeType themeType;
    int id = 0;  ///< Unique among the styles of one kind.
};

struct QJViewTheme : QJTheme {
    explicit QJViewTheme(JsonValue json = {}) : QJTheme(QJThemeType::kView) { init(json); }
    void init(JsonValue json);

    Vec4f clearColor{0, 0, 0, 1};
};

struct QJModelTheme : QJTheme {
    explicit QJModelTheme(JsonValue json = {}) : QJTheme(QJThemeType::kModel) { init(json); }
    void init(JsonValue json);

    Vec4f color{0, 0, 0, 1};
    Vec4f strokeColor{0, 0, 0, 1};
    float strokeWidth = 1;
    std::string imageName;    ///< The picture on the roof, when this is a model's normal theme.
    std::string textureName;  ///< The picture over the model, when this is its selected theme.
    float textureSize = 1;
    float angle = 0;  ///< Of roof pictures whose placement gives none, in degrees.
};

/// The style of a label.
struct QJTextTheme : QJTheme {
    explicit QJTextTheme(JsonValue json = {}) : QJTheme(QJThemeType::kText) { init(json); }
    void init(JsonValue json);

    Vec4f fillColor{0, 0, 0, 1};
    Vec4f strokeColor{1, 1, 1, 1};
    float strokeWidth = 1;
    float fontSize = 12;
    Vec4f plateColor{1, 1, 1, 0.3f};
    Vec4f plateStrokeColor{0, 0, 0, 1};
    float alpha = 1;
    bool isPlate = false;   ///< Whether the file gave one of the plate colours.
    std::string imageName;  ///< The label's icon.
};

/// A style that is one flat colour.
struct QJFillTheme : QJTheme {
    void init(JsonValue json);

    Vec4f color{0, 0, 0, 1};

protected:
    QJFillTheme(QJThemeType type, JsonValue json) : QJTheme(type) { init(json); }
};

struct QJExtentTheme : QJFillTheme {
    explicit QJExtentTheme(JsonValue json = {}) : QJFillTheme(QJThemeType::kExtent, json) {}
};

struct QJPolygonTheme : QJFillTheme {
    explicit QJPolygonTheme(JsonValue json = {}) : QJFillTheme(QJThemeType::kPolygon, json) {}
};

/// The icon of a facility.
struct QJImageTheme : QJTheme {
    explicit QJImageTheme(JsonValue json = {}) : QJTheme(QJThemeType::kImage) { init(json); }
    void init(JsonValue json);

    std::string imageName;
    float height = 0;
};

struct QJExternalModelTheme : QJTheme {
    explicit QJExternalModelTheme(JsonValue json = {}) : QJTheme(QJThemeType::kExternalModel) { init(json); }
    void init(JsonValue json);

    Vec4f color;            ///< Its alpha stays 0.
    std::string modelName;  ///< A glTF file in the theme's model folder.
};

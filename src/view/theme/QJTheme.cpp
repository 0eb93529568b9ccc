/*
 * Fills the style records from their JSON objects through ThemeMembers, whose readers write into
 * the fields directly and, where it matters, report whether the member was there. The constructors
 * call these init methods after the defaults are set, so a missing member keeps its default. Where
 * one member affects several fields, the order of the reads counts.
 */
#include "view/theme/QJTheme.h"

#include "view/theme/ThemeMembers.h"

void QJViewTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readColor("clearcolor", clearColor);
    members.readReal("clearalpha", clearColor.a());
}

void QJModelTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readId(id);
    members.readColor("color", color);
    // A given alpha also goes to the outline; without one both colours keep their own.
    if (members.readReal("alpha", color.a())) strokeColor.a() = color.a();
    members.readColor("strokecolor", strokeColor);
    members.readReal("strokewidth", strokeWidth);
    members.readFileName("image", imageName);
    members.readNegatedReal("angle", angle);
    members.readFileName("texture", textureName);
    // The one member of a record that is a JSON number.
    if (const JsonValue size = json["texturesize"]) textureSize = static_cast<float>(size.number().value_or(0));
}

void QJTextTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    // Only a colour that the record gives takes the shared alpha. With alpha 0.5 and just a fill
    // colour, the fill gets 0.5 while the plate keeps its 0.3.
    const auto readColorWithAlpha = [&](const char* name, Vec4f& color) {
        const bool given = members.readColor(name, color);
        if (given) color.a() = alpha;
        return given;
    };
    members.readId(id);
    // Has to be read before the colours, which copy it.
    members.readReal("alpha", alpha);
    readColorWithAlpha("fillcolor", fillColor);
    readColorWithAlpha("strokecolor", strokeColor);
    members.readReal("fontsize", fontSize);
    members.readFileName("image", imageName);
    members.readReal("strokewidth", strokeWidth);
    if (readColorWithAlpha("platecolor", plateColor)) isPlate = true;
    if (readColorWithAlpha("platestrokecolor", plateStrokeColor)) isPlate = true;
}

void QJFillTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readId(id);
    members.readColor("color", color);
    members.readReal("alpha", color.a());
}

void QJImageTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readId(id);
    members.readFileName("imagename", imageName);
    members.readReal("height", height);
}

void QJExternalModelTheme::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readId(id);
    members.readColor("color", color);
    members.readFileName("model", modelName);
}

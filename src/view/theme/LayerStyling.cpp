/*
 * Matches the children of a layer against the type applies of a floor and passes each match to
 * giveStyles, which sets the themes on the node. The adapt functions only choose the data class
 * and the style class: kinds with type codes go through styleByType, extents through
 * styleByDefault alone. A null layer or apply leaves the nodes as they are.
 */
#include "view/theme/LayerStyling.h"

#include <algorithm>

#include "database/data/areas/QJModel.h"
#include "database/data/areas/QJPolygon.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJLabel.h"

namespace {

template <class Style>
void styleByDefault(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, Style>& styles) {
    if (!layer || !apply) return;
    // A floor apply without a default entry is normal; styleByType still goes on to the other
    // entries.
    const auto defaults = apply->typeApplies.find(QJFloorThemeApply::kDefaultType);
    if (defaults == apply->typeApplies.end()) return;
    for (QJNode* feature : layer->getChildren()) giveStyles(*feature, defaults->second, styles);
}

bool lists(const QJTypeThemeApply& apply, long type) {
    return std::find(apply.types.begin(), apply.types.end(), type) != apply.types.end();
}

// A feature gets every style that matches, not only the last: a model keeps the first picture that it is given.
template <class Data, class Style>
void styleByType(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, Style>& styles) {
    if (!layer || !apply) return;
    // Must come first, so that a style matched by type replaces the default one.
    styleByDefault(layer, apply, styles);
    for (QJNode* feature : layer->getChildren()) {
        const auto* data = dynamic_cast<const Data*>(feature->getData());
        // A child with data of another class has no type to compare and keeps the default style.
        if (!data) continue;
        for (const auto& [key, typeApply] : apply->typeApplies) {
            // The default entry was applied above. A type listed under keys 3 and 7 gets the
            // styles of 3, then those of 7.
            if (key != QJFloorThemeApply::kDefaultType && lists(typeApply, data->type))
                giveStyles(*feature, typeApply, styles);
        }
    }
}

}  // namespace

void adaptModelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJModelTheme>& styles) {
    styleByType<QJModel>(layer, apply, styles);
}

void adaptExtentLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJExtentTheme>& styles) {
    styleByDefault(layer, apply, styles);
}

void adaptLabelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJTextTheme>& styles) {
    styleByType<QJLabel>(layer, apply, styles);
}

void adaptFacilityLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJImageTheme>& styles) {
    styleByType<QJFacility>(layer, apply, styles);
}

void adaptPolygonLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJPolygonTheme>& styles) {
    styleByType<QJPolygon>(layer, apply, styles);
}

void adaptExternalModelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply,
                             std::map<int, QJExternalModelTheme>& styles) {
    styleByType<QJExternalModel>(layer, apply, styles);
}

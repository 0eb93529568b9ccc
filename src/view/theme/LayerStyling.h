#pragma once

// Each `adapt...Layer` function styles the children of one layer of its kind: first all of
// them by the default type apply, then by the other type applies in the order of their keys. An id that names no style
// leaves that theme of the node as it is. The nodes keep pointers into `styles`.

#include <map>
#include <type_traits>

#include "scene/QJNodeGroup.h"
#include "view/theme/QJTheme.h"
#include "view/theme/QJThemeApply.h"

void adaptModelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJModelTheme>& styles);
/// Extents have no type codes, so only the default type apply counts.
void adaptExtentLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJExtentTheme>& styles);
void adaptLabelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJTextTheme>& styles);
void adaptFacilityLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJImageTheme>& styles);
void adaptPolygonLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply, std::map<int, QJPolygonTheme>& styles);
/// External models get no selected theme.
void adaptExternalModelLayer(QJNodeGroup* layer, const QJFloorThemeApply* apply,
                             std::map<int, QJExternalModelTheme>& styles);

/// Gives the node the normal and then the selected style that `apply` names, as far as they exist.
template <class Style>
void giveStyles(QJNode& node, const QJThemeApply& apply, std::map<int, Style>& styles) {
    if (const auto normal = styles.find(apply.normalId); normal != styles.end()) node.setTheme(&normal->second);
    if constexpr (!std::is_same_v<Style, QJExternalModelTheme>) {
        if (const auto selected = styles.find(apply.selectedId); selected != styles.end())
            node.setSelectedTheme(&selected->second);
    }
}

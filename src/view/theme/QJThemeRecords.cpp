/*
 * Turns a parsed theme document into typed records, one pair or triple of document members for
 * each kind of feature. Styles and floor applies go through readKeyed into maps, where a later
 * entry replaces an earlier one, while FID applies go through readInOrder into vectors that keep
 * duplicates and order. The constructor runs the readers once; each fills its own fields, so none
 * depends on another having run.
 */
#include "view/theme/QJThemeRecords.h"

#include <utility>

namespace {

/// Builds a record from each element of `list` and files it under its field `key`.
template <class Record, class KeyOwner>
void readKeyed(JsonValue list, int KeyOwner::*key, std::map<int, Record>& records) {
    for (const JsonValue element : list.children()) {
        Record record(element);
        // The id is read out of the record before the record is moved into the map.
        const int id = record.*key;
        records.insert_or_assign(id, std::move(record));
    }
}

template <class Style>
void initStyles(JsonValue list, std::map<int, Style>& styles) {
    // The pointer to member belongs to the base QJTheme while the records are of type Style, which
    // is why readKeyed deduces the record and the key's owner separately.
    readKeyed(list, &QJTheme::id, styles);
}

void initFloorThemeApply(JsonValue list, std::map<int, QJFloorThemeApply>& applies) {
    readKeyed(list, &QJFloorThemeApply::floorId, applies);
}

template <class Apply>
void readInOrder(JsonValue list, std::vector<Apply>& applies) {
    const auto elements = list.children();
    applies.reserve(elements.size());
    for (const JsonValue element : elements) applies.emplace_back(element);
}

void initFIDThemeApply(JsonValue list, std::vector<QJFIDThemeApply>& applies) {
    readInOrder(list, applies);
}

void initStoreLabelFIDThemeApply(JsonValue list, std::vector<QJTextFIDThemeApply>& applies) {
    readInOrder(list, applies);
}

void initPoiFIDThemeApply(JsonValue list, std::vector<QJImageFIDThemeApply>& applies) {
    readInOrder(list, applies);
}

void initExternalModelFIDThemeApply(JsonValue list, std::vector<QJExternalModelFIDThemeApply>& applies) {
    readInOrder(list, applies);
}

}  // namespace

QJThemeRecords::QJThemeRecords(JsonValue document) {
    initViewTHeme(document);
    initModelThemes(document);
    initLabelThemes(document);
    initExtentThemes(document);
    initPOIThemes(document);
    initPolygonThemes(document);
    initExternalModelThemes(document);
}

void QJThemeRecords::dropFIDApplies() {
    // Generic because the four vectors hold different record types. Clearing alone would keep the
    // capacity, so shrink_to_fit asks for the memory back. Extents and polygons have no such
    // vector and are left out.
    const auto drop = [](auto& kind) {
        kind.fidApplies.clear();
        kind.fidApplies.shrink_to_fit();
    };
    drop(models);
    drop(labels);
    drop(facilities);
    drop(externalModels);
}

void QJThemeRecords::initViewTHeme(JsonValue document) {
    // Without this member viewTheme stays empty, so a reader can tell an absent view theme from
    // one with default values.
    if (const JsonValue view = document["viewtheme"]) viewTheme.emplace(view);
}

void QJThemeRecords::initModelThemes(JsonValue document) {
    initStyles(document["storetheme"], models.styles);
    initFloorThemeApply(document["floorapply"], models.floorApplies);
    initFIDThemeApply(document["storeapply"], models.fidApplies);
}

void QJThemeRecords::initLabelThemes(JsonValue document) {
    initStyles(document["storelabeltheme"], labels.styles);
    initFloorThemeApply(document["floorstorelabelapply"], labels.floorApplies);
    initStoreLabelFIDThemeApply(document["storelabelapply"], labels.fidApplies);
}

void QJThemeRecords::initExtentThemes(JsonValue document) {
    initStyles(document["extenttheme"], extents.styles);
    initFloorThemeApply(document["floorextentapply"], extents.floorApplies);
}

void QJThemeRecords::initPOIThemes(JsonValue document) {
    initStyles(document["poiimagetheme"], facilities.styles);
    initFloorThemeApply(document["floorpoiimageapply"], facilities.floorApplies);
    initPoiFIDThemeApply(document["poiimageapply"], facilities.fidApplies);
}

void QJThemeRecords::initPolygonThemes(JsonValue document) {
    initStyles(document["polygontheme"], polygons.styles);
    initFloorThemeApply(document["floorpolygonapply"], polygons.floorApplies);
}

void QJThemeRecords::initExternalModelThemes(JsonValue document) {
    initStyles(document["externalmodeltheme"], externalModels.styles);
    initFloorThemeApply(document["floorexternalmodelapply"], externalModels.floorApplies);
    initExternalModelFIDThemeApply(document["externalmodelapply"], externalModels.fidApplies);
}

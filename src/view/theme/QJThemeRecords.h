#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/Json.h"
#include "view/theme/QJTheme.h"
#include "view/theme/QJThemeApply.h"

/// Every record of one theme file. Of two styles with one id, or two floor applies for one floor, the later counts.
struct QJThemeRecords {
    /// The styles of one kind of feature, and which business types get them.
    template <class Style>
    struct Kind {
        std::map<int, Style> styles;                    ///< By id.
        std::map<int, QJFloorThemeApply> floorApplies;  ///< By floor id.
    };

    /// A kind whose features can also be styled one by one.
    template <class Style, class FIDApply>
    struct KindWithFIDs : Kind<Style> {
        std::vector<FIDApply> fidApplies;  ///< In file order.
    };

    explicit QJThemeRecords(JsonValue document = {});

    /// Frees what grows with the map. No node points to it, and the styles stay where they are.
    void dropFIDApplies();

    std::optional<QJViewTheme> viewTheme;
    KindWithFIDs<QJModelTheme, QJFIDThemeApply> models;
    KindWithFIDs<QJTextTheme, QJTextFIDThemeApply> labels;
    Kind<QJExtentTheme> extents;
    KindWithFIDs<QJImageTheme, QJImageFIDThemeApply> facilities;
    Kind<QJPolygonTheme> polygons;
    KindWithFIDs<QJExternalModelTheme, QJExternalModelFIDThemeApply> externalModels;

private:
    void initViewTHeme(JsonValue document);
    void initModelThemes(JsonValue document);
    void initLabelThemes(JsonValue document);
    void initExtentThemes(JsonValue document);
    void initPOIThemes(JsonValue document);
    void initPolygonThemes(JsonValue document);
    void initExternalModelThemes(JsonValue document);
};

#pragma once

/// Ties the zoom levels to ruler ratios. Between two whole levels the ratio runs linearly.
class QJZoomLevelTable {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 30;
    static constexpr double kNoLevel = 0;

    /// A level, as its share of the way from one whole level to the next.
    struct Step {
        double fromRatio;
        double toRatio;
        double share;
    };

    /// A level outside the table counts as the nearest one inside it, and NaN as the first.
    [[nodiscard]] static Step stepOf(double level);
    [[nodiscard]] static double ratioOf(double level);
    /// `kNoLevel` above the first level's ratio, and at or below the last one's.
    [[nodiscard]] static double levelOf(double ratio);
};

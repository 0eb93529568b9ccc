/*
 * Follows a heat map from its borders to its colours: borders set the size in cells and the
 * texture coordinates, samples are merged and turned into one ratio per cell, and colour stops
 * turn a ratio into bytes. Most tests share one slab with a hole, placed off the origin so that a
 * forgotten offset shows.
 */
#include <array>
#include <cstdlib>

#include "ViewFixture.h"
#include "database/data/areas/QJPlane.h"
#include "database/data/pictures/QJTexture.h"
#include "view/heatmap/QJColorMap.h"

namespace {

using testing::ElementsAre;

class HeatMapTest : public ViewFixture {
protected:
    /// A slab of 100 by 50 cells and a little more, from (1000, 2000), with a hole.
    QJNode* addSlab() {
        map.floor(9).extent(1, rectangle(1, 2, 19.125, 11), {rectangle(2, 3, 4, 5)});
        open();
        QJNode* slab = layer(9, QJ_NODE_EXTENT_LAYER)->getChild(0);
        heatMap.addBorder(std::make_unique<QJNodeBorder>(slab));
        return slab;
    }

    void createTexture(int width, int height) {
        heatMap.createTexture(width, height, static_cast<unsigned char*>(std::calloc(width * height, 4)));
    }

    Vec2f uvAt(float x, float y) const {
        // Starts as NaN, which equals nothing, so a call that leaves the result untouched fails
        // the comparison.
        Vec2f uv(kNaN, kNaN);
        heatMap.calcTextureCoord({x, y, 0}, uv);
        return uv;
    }

    std::array<unsigned char, 4> colorAt(float ratio) const {
        std::array<unsigned char, 4> rgba{};
        heatMap.calcRGBA(ratio, rgba.data());
        return rgba;
    }

    QJColorMap heatMap;
};

TEST_F(HeatMapTest, ThePictureSpansTheBorders) {
    addSlab();
    heatMap.addBorder(nullptr);
    heatMap.addBorder(std::make_unique<QJNodeBorder>(floor(9)));
    // The borders must work without the nodes they were made from, because the scene is gone
    // before calc runs.
    view->deleteSceneNode();
    EXPECT_EQ(heatMap.calc(), Vec2f(100, 50));

    createTexture(100, 50);
    EXPECT_EQ(heatMap.getTexture()->paddedWidth, 128);
    EXPECT_EQ(uvAt(1000, 2000), Vec2f(0, 0));
    // The texture is padded to powers of two, so the far corner lies at 100 / 128 = 50 / 64 =
    // 0.78125. Below, 16 needs no padding and 3 grows to 4, which gives 1 and 0.75.
    EXPECT_EQ(uvAt(19125, 11000), Vec2f(0.78125f, 0.78125f));

    createTexture(16, 3);
    EXPECT_EQ(uvAt(19125, 11000), Vec2f(1, 0.75f));
}

TEST_F(HeatMapTest, WithoutBordersOrPixelsEverythingIsZero) {
    EXPECT_EQ(heatMap.calc(), Vec2f());
    createTexture(4, 4);
    EXPECT_EQ(uvAt(5, 5), Vec2f());

    addSlab();
    createTexture(0, 0);
    EXPECT_EQ(uvAt(5, 5), Vec2f());
}

TEST_F(HeatMapTest, HolesAreOutside) {
    auto* plane = static_cast<QJPlane*>(addSlab()->getData());
    // Height plays no part, as the first point shows. The second lies in the hole and the third
    // outside the outline.
    const std::pair<Vec3f, bool> cases[] = {{{9000, 9000, 1e6f}, true}, {{3000, 4000, 0}, false}, {{0, 0, 0}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(heatMap.contain(point), inside);
        EXPECT_EQ(QJColorMap::contain(plane, point), inside);
    }
}

TEST_F(HeatMapTest, SamplesMakeAFieldThatPeaksAtTheHeaviest) {
    addSlab();
    for (const QJMapPara& sample :
         {QJMapPara{15000, 7000, 0, 1}, {15200, 7000, 0, 3}, {7000, 7000, 0, 2}, {0, 0, 0, 1}}) {
        heatMap.addMapPara(sample);
    }
    ASSERT_EQ(heatMap.getMergedSamples().size(), 3u);
    // The two samples 200 units apart merge at their weighted mean: (1 * 15000 + 3 * 15200) / 4 =
    // 15150. The sample at the origin lies off the slab but still counts as the third.
    EXPECT_EQ(heatMap.getMergedSamples()[0].x, 15150);

    heatMap.setStandardPara({10, 2});
    for (const auto mode : {QJMapParaRadiusCalcMode::kStandard, QJMapParaRadiusCalcMode::kByDistance}) {
        heatMap.setMapParaRadiusCalcMode(mode);
        heatMap.calcStep();
        heatMap.calcTexturePara();
        const auto ratioAt = [&](int x, int y) {
            // Rows of 100 cells, each 180 units wide: (15150, 7000) falls in row 27, column 78, so
            // at index 2778.
            return heatMap.getCellRatios().at((y - 2000) / 180 * 100 + (x - 1000) / 180);
        };
        EXPECT_GT(ratioAt(15150, 7000), 0.6f);
        EXPECT_GT(ratioAt(7000, 7000), 0.4f);
        EXPECT_EQ(ratioAt(1100, 10900), 0);
        EXPECT_TRUE(std::isnan(ratioAt(3000, 4000)));
    }
}

TEST_F(HeatMapTest, ColoursRunBetweenTheStops) {
    EXPECT_THAT(colorAt(0.5f), ElementsAre(1, 1, 1, 0));
    heatMap.addColorPara({0.75f, {1, 0, 0, 1}});
    heatMap.addColorPara({0.25f, {0, 0, 1, 1}});
    // Stops may come in any order. Below the first one the colour fades in from transparent white
    // at 0, and 0.125 is halfway to 0.25.
    EXPECT_THAT(colorAt(0.125f), ElementsAre(127, 127, 255, 127));
    EXPECT_THAT(colorAt(0.5f), ElementsAre(127, 0, 127, 255));
    EXPECT_THAT(colorAt(2), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(colorAt(kNaN), ElementsAre(1, 1, 1, 0));
}

}  // namespace

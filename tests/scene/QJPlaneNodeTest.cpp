/*
 * Checks how a plane node works out vertex colours from normals and how it applies alpha to them,
 * using planes built by hand.
 */
#include <gtest/gtest.h>

#include "database/data/areas/QJPlane.h"
#include "scene/QJPlaneNode.h"

namespace {

TEST(PlaneNode, LightsEachVertexByItsNormal) {
    const std::pair<Vec3f, float> brightnessByNormal[] = {
        {kAxisZ, 0.925f}, {{-0.70710677f, -0.70710677f, 0}, 1.173f}, {kAxisX, 0.817f}, {kAxisY, 0.925f}};
    auto* plane = new QJPlane;
    for (const auto& entry : brightnessByNormal) plane->normals.push_back(entry.first);
    // One more than there are normals; the fifth vertex is lit like the first, whose normal is the
    // z axis.
    plane->vertexCount = 5;
    QJPlaneNode node(plane);
    node.setColor({1, 0.5f, 0, 0.8f});

    ASSERT_EQ(node.getColors().size(), 5U);
    for (size_t i = 0; i < 4; ++i) {
        // Brightness multiplies the colour and is not clamped, so red can reach 1.173.
        EXPECT_NEAR(node.getColors()[i].r(), brightnessByNormal[i].second, 1e-3) << i;
        EXPECT_NEAR(node.getColors()[i].g(), brightnessByNormal[i].second / 2, 1e-3) << i;
        EXPECT_EQ(node.getColors()[i].a(), 0.8f);
    }
    EXPECT_EQ(node.getColors()[4], node.getColors()[0]) << "a vertex without a normal";
}

TEST(PlaneNode, FadesAsManyColoursAsItHas) {
    struct FlatNode : QJPlaneNode {
        FlatNode(QJData* data, size_t colorCount) : QJPlaneNode(data) { colors_.resize(colorCount); }
    };
    for (const size_t colorCount : {0, 1}) {
        auto* plane = new QJPlane;
        // Far more than the colours, so a loop over vertexCount would write past their end.
        plane->vertexCount = 100;
        FlatNode node(plane, colorCount);
        node.setAlpha(0.2f);
        // Replaces the 0.2; multiplying would give 0.1.
        node.alpha(0.5f);
        EXPECT_EQ(node.getAlpha(), 0.5f);
        EXPECT_EQ(node.getColors(), std::vector(colorCount, Vec4f(0, 0, 0, 0.5f)));
    }
}

}  // namespace

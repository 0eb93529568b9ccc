#pragma once

#include <vector>

#include "scene/QJNodeGroup.h"

class QJLayerGroupNode;
class QJLineGroup;

/// Every line that the host draws over the map: plain lines (`QJLineNode`) and route lines (`QJTraceLineNode`).
///
/// It hangs directly under the scene, so a line can run across floors. For the same reason a line stays where its
/// floors stood when it was added, and shows whether they do or not.
class QJLineLayer : public QJNodeGroup {
public:
    static constexpr int kNotAdded = -1;

    explicit QJLineLayer(QJData* data);

    /// Holds the data of the plain lines only.
    [[nodiscard]] QJLineGroup* getLineGroupData() const { return lineGroupData_; }

    // Each of these lifts the points by one scene unit and gives the new child's index, for the caller to style it.
    // Nothing is added without points, or when they cannot be placed on the floor with the data id `groupId`.

    /// Two points at different heights make a cross line.
    int addLineNodeBySceneCoords(const std::vector<Vec3f>& points);
    int addLineNodeByMapCoords(int groupId, int ignored, const std::vector<Vec2f>& points);
    int addTraceLineNodeBySceneCoords(const std::vector<Vec3f>& points);
    int addTraceLineNodeByMapCoords(int groupId, const std::vector<Vec3f>& points);

    // These add a line for each level run of points and one for each change of height, in the points' order. A lone
    // point between two changes is a run too: the host counts on it when it marks the connectors of a route.

    std::vector<int> addMultilyLineNodeBySceneCoords(const std::vector<Vec3f>& points);
    std::vector<int> addMultilyTraceLineNodeBySceneCoords(const std::vector<Vec3f>& points);

    /// Sets the offset of every plain line.
    void refurbishPosition(float offset);
    /// Converts a map point to scene coordinates, in place, and moves the anchor of every route line there.
    void updateAnchorPoint(int groupId, Vec3f& point);

private:
    int addLine(std::unique_ptr<QJNode> line);
    /// Null without a view, a scene or such a floor.
    [[nodiscard]] QJLayerGroupNode* floorOf(int groupId) const;

    QJLineGroup* lineGroupData_;
};

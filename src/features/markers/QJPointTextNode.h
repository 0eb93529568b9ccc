#pragma once

#include "features/markers/QJPointMarkerNode.h"

class QJPointText;
class QJTextNode;

using QJPointTextOffsetMode = QJPointMarkerOffsetMode;

/// A text marker. Its text is its first `QJTextNode` child; without one, styling it does nothing.
class QJPointTextNode : public QJPointMarkerNode {
public:
    explicit QJPointTextNode(QJData* data);

    /// Null when the data is no point text.
    [[nodiscard]] QJPointText* getPointTextData() const { return pointTextData_; }
    [[nodiscard]] QJTextNode* getTextNode() const;

    /// Replaces the text by one line in the same colours, as high as all the old lines together. An empty text changes
    /// nothing.
    void changeText(const char* text);

    /// The height of one line, in screen points.
    void setFontSize(float size);
    void setFillColor(const Vec4f& color);
    void setStrokeColor(const Vec4f& color);

    void getTextPositionPointCoord(Vec2f& point) const { getPositionPointCoord(point); }
    void getTextCenterPointCoord(Vec2f& point) { getCenterPointCoord(point); }

protected:
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    QJPointText* pointTextData_;
};

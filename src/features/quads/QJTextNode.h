#pragma once

#include "scene/QJTextureNode.h"
#include "scene/resources/HostCallbacks.h"

class QJText;

enum class QJTextFontSizeMode : int {
    kScreenPoints = 0,
    /// The text lies in the map, turned by the node's rotation about z, which is then read in degrees.
    kMapUnits = 1,
};

enum class QJTextAnchorMode : int { kBottomCentre = 0, kCentre = 1 };

/// A text of one or more lines on a quad.
///
/// The host draws the bitmap once, at the first draw and in index colours. Colours and size may change at any time
/// without a new bitmap; the stroke width and the plate count only until then.
class QJTextNode : public QJTextureNode {
public:
    /// Asks the host for the size of the text.
    explicit QJTextNode(QJData* data);

    /// Null when the data is no text.
    [[nodiscard]] QJText* getTextData() const { return textData_; }

    [[nodiscard]] const Vec4f& getFillColor() const { return fillColor_; }
    void setFillColor(const Vec4f& color) { fillColor_ = color; }
    [[nodiscard]] const Vec4f& getStrokeColor() const { return strokeColor_; }
    void setStrokeColor(const Vec4f& color) { strokeColor_ = color; }
    /// In the units of the font size.
    [[nodiscard]] float getStrokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(float width) { strokeWidth_ = width; }

    /// Setting either colour of the plate also turns the plate on.
    [[nodiscard]] const Vec4f& getPlateColor() const { return plateColor_; }
    void setPlateColor(const Vec4f& color);
    [[nodiscard]] const Vec4f& getPlateStrokeColor() const { return plateStrokeColor_; }
    void setPlateStrokeColor(const Vec4f& color);
    [[nodiscard]] bool getIsPlate() const { return isPlate_; }
    void setIsPlate(bool isPlate) { isPlate_ = isPlate; }

    /// Set these two before the font size.
    void setFontSizeMode(QJTextFontSizeMode mode) { fontSizeMode_ = mode; }
    void setAnchorMode(QJTextAnchorMode mode) { anchorMode_ = mode; }

    /// The height of one line. A size that is not positive and finite counts as 0, and shows nothing.
    void setFontSize(float size);
    /// The height of all lines together.
    [[nodiscard]] float getFontSize() const { return displaySize_.y(); }

    /// Makes the point range the size of the bitmap, as the host reports it.
    void initPointRange();
    /// Makes the point range the size of the quad, if that is in screen points.
    void updatePointRange();

    using QJTextureNode::updateMatrix;
    using QJTextureNode::updateRenderMatrix;
    /// An empty text, and one of size 0, stay uninitialised.
    void init() override;
    void constructVertices() override;
    void updateMatrix() override;
    /// Takes the matrix as it is: the local matrix is left to the renderer.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    void updatePerspectiveMatrix(const Matrixf& renderMatrix) override;
    void draw(char pass) override;

private:
    static constexpr float kUnsized = -1;

    [[nodiscard]] bool liesInMap() const { return fontSizeMode_ == QJTextFontSizeMode::kMapUnits; }
    [[nodiscard]] float lineCount() const;
    void setDisplayHeight(float height);
    void loadBitmap();

    QJText* textData_;
    Vec4f fillColor_{0, 0, 0, 1};
    Vec4f strokeColor_{1, 1, 1, 1};
    Vec4f plateColor_{1, 1, 1, 1};
    Vec4f plateStrokeColor_{0, 0, 0, 1};
    float strokeWidth_ = 1;
    /// In the units of the font-size mode.
    Vec2f displaySize_{kUnsized, kTextBitmapFontSize};
    QJTextFontSizeMode fontSizeMode_ = QJTextFontSizeMode::kScreenPoints;
    QJTextAnchorMode anchorMode_ = QJTextAnchorMode::kBottomCentre;
    bool isPlate_ = false;
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/areas/QJAreaNode.h"
#include "foundation/geometry/OBB.h"

class QJImage;
class QJModel;

/// Where a theme's picture lies on a roof.
struct QJModelImageParameter {
    /// The centre, in scene units.
    double x = 0;
    double y = 0;
    /// In map units.
    float width = 0;
    float height = 0;
    /// In degrees about the vertical.
    float angle = 0;
};

/// A room or shop: a roof, lit walls and an outline. A theme may lay pictures on the roof, and tile a texture over the
/// whole model while it is selected.
///
/// It is neither drawn nor picked outside its range of levels, or when it is fully transparent.
class QJModelNode : public QJAreaNode {
public:
    /// What has changed since the batch renderer last uploaded the model.
    enum DirtyBit : unsigned { kDirtyColors = 1, kDirtyRenderMatrix = 2, kDirtyColorMapCoords = 8 };

    explicit QJModelNode(QJData* data);
    ~QJModelNode() override;

    /// Null when the data is no model.
    [[nodiscard]] QJModel* getModelData() const { return modelData_; }

    // Colours

    [[nodiscard]] const Vec4f& getColor() const { return color_; }
    /// Also switches a colour map off. For batch drawing the vertex colours stay unlit: there the shader lights them.
    void setColor(const Vec4f& color) override;
    /// One for each vertex, from 0.5 to 1.
    [[nodiscard]] const std::vector<float>& getLightIntensities() const { return lightIntensities_; }
    void setAlpha(float opacity) override;
    void alpha(float factor) override;
    void calcNormals() override;

    [[nodiscard]] const Vec4f& getLineColor() const { return lineColor_; }
    void setLineColor(const Vec4f& color) { lineColor_ = color; }
    [[nodiscard]] float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float width) { lineWidth_ = width; }

    void dirty(unsigned bits) { dirtyBits_ |= bits; }
    void unDirty(unsigned bits) { dirtyBits_ &= ~bits; }
    /// Whether any of the bits is set.
    [[nodiscard]] bool isDirty(unsigned bits) const { return (dirtyBits_ & bits) != 0; }

    // Themes. Setting the theme that is showing loads its picture, once for the life of the node; selecting does not.

    void setTheme(QJTheme* theme) override;
    void setSelectedTheme(QJTheme* theme) override;
    void setSelected(bool selected) override;
    void applyTheme(const QJTheme* theme) override;
    void initThemeImageTexture();
    void initSelectedThemeImageTexture();

    // Heat map

    /// Setting the map that is already set does nothing.
    void setColorMap(QJColorMap* colorMap) override;
    void calcColorMapTextureCoords() { mapVerticesOntoColorMap(); }
    [[nodiscard]] bool useColorMap() const { return useColorMap_; }
    /// A model has no plain texture, only the colour map and the selected one.
    [[nodiscard]] bool useTexture() const { return false; }

    // Pictures on the roof (QJModelNodePictures.cpp)

    /// Null until a theme names one; without pixels if the host had none.
    [[nodiscard]] const QJImage* getThemeImage() const { return themeImage_.get(); }
    void addModelImageParameter(const QJModelImageParameter& placement) { imageParameters_.push_back(placement); }
    /// Runs the three steps below at the first call, if there is a theme image by then. Later calls do nothing.
    void initModeImageElements();
    void initImageVertices();
    void initImageIndices();
    void initImageTextureCoords();
    void calcImageTextureCoords() {}
    /// Four corners and six indices for each placement.
    [[nodiscard]] const std::vector<Vec3f>& getImageVertices() const { return imageVertices_; }
    [[nodiscard]] const std::vector<uint16_t>& getImageIndices() const { return imageIndices_; }
    [[nodiscard]] const std::vector<Vec2f>& getImageTextureCoords() const { return imageTextureCoords_; }

    // The texture of the selected state (QJModelNodePictures.cpp)

    /// Null until a selected theme names one; without pixels if the host had none.
    [[nodiscard]] const QJImage* getSelectedTexture() const { return selectedTexture_.get(); }
    [[nodiscard]] bool useSelectedTexture() const { return selectedTexture_ != nullptr; }
    /// Lays the texture over the model as if its walls were folded out flat around the roof.
    void initSelectedTextureCoords();
    /// One for each vertex; none for a model that covers no ground.
    [[nodiscard]] const std::vector<Vec2f>& getSelectedTextureCoords() const { return selectedTextureCoords_; }

    // Measures

    /// Not valid for a flat model.
    const OBB& getOBB();
    void calcOBB();
    /// The screen point of the middle of the model. Not written without a parent or a view.
    void getModelCenterPointCoord(Vec2f& point) const;
    /// The size in map units, the heading in degrees and the centre in map coordinates of the oriented box. Without a
    /// valid box, or outside a scene, the first three are 0 and `centre` is not written.
    void getCurrentPixelSizeAndOritent(float& width, float& height, float& orientation, Vec2d& centre);

    // Picking and drawing

    using QJAreaNode::apply;
    using QJAreaNode::updateRenderMatrix;
    void apply(QJTriangleFunctor* functor) override;
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    void setRenderMode(RenderMode mode) override;
    void draw(char pass) override;

private:
    QJModel* modelData_;
    Vec4f color_ = defaultSolidColor();
    Vec4f lineColor_{1.0f, 1.0f, 1.0f, 1.0f};
    float lineWidth_ = 2.0f;
    std::vector<float> lightIntensities_;
    unsigned dirtyBits_ = 0;
    bool useColorMap_ = false;

    bool imageElementsBuilt_ = false;
    std::unique_ptr<QJImage> themeImage_;
    std::vector<QJModelImageParameter> imageParameters_;
    std::vector<Vec3f> imageVertices_;
    std::vector<uint16_t> imageIndices_;
    std::vector<Vec2f> imageTextureCoords_;

    std::unique_ptr<QJImage> selectedTexture_;
    /// How often the texture repeats across the folded-out model.
    float selectedTextureSize_ = 1.0f;
    std::vector<Vec2f> selectedTextureCoords_;

    OBB obb_;
};

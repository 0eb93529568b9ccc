/*
 * Checks the tree of map features: who deletes a child, how bounding boxes follow changes in a
 * group, and how a label keeps its texts. Two further tests cover the padding of images. Probes
 * with a one-point box and a death counter make deletions and box updates visible.
 */
#include <memory>

#include <gmock/gmock.h>

#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/points/QJLabel.h"

using testing::ElementsAre;

namespace {

/// A feature whose box is one point on the x axis.
class Probe : public QJData {
public:
    explicit Probe(float x, int* deaths = nullptr) : x_(x), deaths_(deaths) {}
    ~Probe() override {
        if (deaths_) ++*deaths_;
    }

    void calcBoundingBox() override { boundingBox_.expandBy(x_, 0, 0); }

private:
    float x_;
    int* deaths_;
};

std::pair<float, float> spanOf(QJData& data) {
    return {data.getBoundingBox().xMin(), data.getBoundingBox().xMax()};
}

}  // namespace

TEST(DataGroup, DeletesTheChildrenThatNothingReferences) {
    int deaths = 0;
    QJDataRef<Probe> shown(new Probe(1, &deaths));
    {
        QJDataGroup group;
        group.addData(shown.get());
        group.addData(new Probe(2, &deaths));
    }
    EXPECT_EQ(deaths, 1);
    // Releasing an object that is still referenced does nothing; the reference held by shown keeps
    // it alive until the reset below.
    ReleaseQJData(shown.get());
    EXPECT_EQ(shown->referenceCount(), 1);
    shown.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(DataGroup, BoxCoversEveryChildItEverHadUntilAllAreDeleted) {
    QJLayer layer;
    auto* first = new Probe(1);
    layer.addData(first);
    EXPECT_EQ(spanOf(layer), std::pair(1.0F, 1.0F));

    auto visitor = std::make_unique<Probe>(9);
    layer.addData(visitor.get());
    layer.addData(first);
    // Must come before the reset, since the layer would otherwise keep a pointer to a deleted
    // object. The box still reaches 9 afterwards.
    layer.removeData(visitor.get());
    visitor.reset();
    EXPECT_THAT(layer.getDatas(), ElementsAre(first));
    EXPECT_EQ(spanOf(layer), std::pair(1.0F, 9.0F));

    visitor = std::make_unique<Probe>(-4);
    layer.addData(visitor.get());
    // Nothing reads the box between adding this probe and removing it, yet -4 must still be
    // included. The children are only unlinked, so first can be added again below.
    layer.removeAll();
    visitor.reset();
    EXPECT_EQ(spanOf(layer), std::pair(-4.0F, 9.0F));

    layer.addData(first);
    layer.deleteAll();
    EXPECT_FALSE(layer.getBoundingBox().valid());
}

TEST(DataGroup, FloorSeesAGrownLayerOnlyWhenItsOwnListChanges) {
    QJLayerGroup floor;
    auto* layer = new QJLayer;
    layer->addData(new Probe(1));
    floor.addData(layer);

    layer->addData(new Probe(5));
    // The floor's box was fixed when the layer was added, so the probe at 5 does not show yet.
    // Adding another layer, even an empty one, makes the floor gather its children's boxes again.
    EXPECT_EQ(spanOf(floor), std::pair(1.0F, 1.0F));
    floor.addData(new QJLayer);
    EXPECT_EQ(spanOf(floor), std::pair(1.0F, 5.0F));
}

TEST(Label, KeepsAReplacedTextAsChild) {
    QJLabel label;
    auto* first = new QJText("A");
    auto* second = new QJText("B");
    // The repeated text must not be listed twice, and the final null must not replace the current
    // text.
    for (QJText* text : {first, first, second, static_cast<QJText*>(nullptr)}) label.addText(text);

    EXPECT_EQ(label.text, second);
    EXPECT_THAT(label.getDatas(), ElementsAre(first, second));
    EXPECT_FALSE(label.getBoundingBox().valid());
}

TEST(Texture, PadsOnceToPowersOfTwo) {
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    std::vector<unsigned char> picture(kWidth * kHeight * 4);
    // Bytes run from 1 to 60, so no picture byte can be mistaken for the zero padding.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned char>(i + 1);
    QJImage image(picture.data(), kWidth, kHeight);

    // The second call must find the image already padded and leave it alone.
    ASSERT_TRUE(image.optimize() && image.optimize());
    EXPECT_EQ(std::tuple(image.width, image.height, image.paddedWidth, image.paddedHeight), std::tuple(5, 3, 8, 4));
    for (int row = 0; row < 4; ++row) {
        for (int byte = 0; byte < 8 * 4; ++byte) {
            const bool isPicture = row < kHeight && byte < kWidth * 4;
            // A padded row is 8 * 4 = 32 bytes long, a picture row only 5 * 4 = 20, so each row
            // has to be copied to its own offset.
            ASSERT_EQ(image.pixels[row * 8 * 4 + byte], isPicture ? picture[row * kWidth * 4 + byte] : 0);
        }
    }
}

TEST(Texture, StaysEmptyWithoutPixelsOrWithANegativeSize) {
    const unsigned char pixel[4] = {};
    QJImage withoutPixels(nullptr, 10, 10);
    QJImage negative(pixel, -1, -1);
    for (QJImage* image : {&withoutPixels, &negative}) {
        // Having nothing to pad counts as success. The width ends up 0 even where 10 was passed
        // without pixels.
        EXPECT_TRUE(image->optimize());
        EXPECT_FALSE(image->padded || image->pixels || image->width != 0);
    }
}

/*
 * Checks the services behind the renderers: which version creates them, the order in which layers
 * draw, when renderers and textures are released, how meshes are batched, and how the frame buffer
 * and the shadow's light matrix behave. Small logging classes record deletions and draws, so order
 * can be compared as a list. Ownership is checked by counting live GL objects before and after a
 * scope ends, which needs the context to outlive the views and buffers inside that scope.
 */
#include "database/data/pictures/QJImage.h"
#include "render/QJRenderCreator.h"
#include "render/SharedTexture.h"
#include "render/areas/QJMeshBatch.h"
#include "render/floor/QJFrameBuffer.h"
#include "scene/QJNodeGroup.h"
#include "support/GLTestContext.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "view/QJView20.h"

namespace {

using testing::ElementsAre;

/// Notes in `log` when it is deleted.
class LoggingRender : public QJRender {
public:
    // The log is held by reference and written to on deletion, so it must outlive the renderer.
    LoggingRender(std::vector<int>& log, int id) : QJRender(nullptr), log_(log), id_(id) {}
    ~LoggingRender() override { log_.push_back(id_); }
    void render(char /*pass*/) override {}

private:
    std::vector<int>& log_;
    int id_;
};

/// A layer that is only a type, and notes in `log` when it is drawn.
class LoggingLayer : public QJNode {
public:
    LoggingLayer(std::vector<QJNodeType>& log, QJNodeType type) : log_(log) { type_ = type; }

    // Captures the depth state in force at this moment, which shows what the caller has set up for
    // this kind of layer.
    void draw(char /*pass*/) override {
        log_.push_back(type_);
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    }

    GLint depthFunction = 0;
    GLboolean writesDepth = GL_FALSE;

private:
    std::vector<QJNodeType>& log_;
};

// The builder is gone once this returns, so the tests work on the loaded scene alone.
std::unique_ptr<QJSceneNode> sceneOfOneFloor() {
    MapBuilder map;
    map.floor(1);
    return loadScene(map);
}

TEST(RenderRegistry, OnlyTheFirstVersionHasRenderers) {
    const auto scene = sceneOfOneFloor();
    QJNodeGroup plainGroup;
    EXPECT_EQ(QJCreateRender(nullptr), nullptr);
    // A plain group has no renderer of its own, which is answered with null just as a null node
    // is.
    EXPECT_EQ(QJCreateRender(&plainGroup), nullptr);

    // Version 1 comes last on purpose: the setting is global, and later tests need renderers.
    for (const int version : {2, 7, 1}) {
        QJSetRenderVersion(static_cast<QJRenderVersion>(version));
        EXPECT_EQ(QJCreateRender(scene.get()) != nullptr, version == 1);
    }
}

TEST(DrawingOrder, GoesByKindAndFollowsTheChildren) {
    const GLTestContext context;
    const auto scene = sceneOfOneFloor();
    scene->initRender();
    auto* floor = firstChild<QJLayerGroupNode>(*scene);

    const std::vector<QJNodeType> ofFloor{
        QJ_NODE_EXTENT_LAYER,       QJ_NODE_MODEL_LAYER,     QJ_NODE_POLYGON_LAYER, QJ_NODE_EXTERNAL_MODEL_LAYER,
        QJ_NODE_POLYGON_MARK_LAYER, QJ_NODE_FACILITY_LAYER,  QJ_NODE_LABEL_LAYER,   QJ_NODE_POLYGON_LABEL_LAYER,
        QJ_NODE_POINT_IMAGE_LAYER,  QJ_NODE_POINT_TEXT_LAYER};
    std::vector<QJNodeType> drawn;
    // Location is adopted before the dynamic models and yet expected after them, so the order
    // among the scene's layers cannot come from the order of adding.
    auto* location = scene->adoptNode(std::make_unique<LoggingLayer>(drawn, QJ_NODE_LOCATION_LAYER));
    auto* models = scene->adoptNode(std::make_unique<LoggingLayer>(drawn, QJ_NODE_DYNAMIC_MODEL_LAYER));
    scene->insertNode(new LoggingLayer(drawn, QJ_NODE_LINE_LAYER), 0);
    // Does not appear in the expected list: the normal pass skips mask polygons.
    floor->addNode(new LoggingLayer(drawn, QJ_NODE_MASK_POLYGON_LAYER));
    // Inserting each at the front leaves the children in the reverse of the expected order, so
    // drawing them as stored would fail.
    for (const QJNodeType type : ofFloor) floor->insertNode(new LoggingLayer(drawn, type), 0);

    scene->draw(0);
    std::vector<QJNodeType> expected = ofFloor;
    expected.insert(expected.end(), {QJ_NODE_LINE_LAYER, QJ_NODE_DYNAMIC_MODEL_LAYER, QJ_NODE_LOCATION_LAYER});
    EXPECT_EQ(drawn, expected);
    // The location layer passes every depth test and writes no depth, so it shows over all that
    // was drawn before it.
    EXPECT_EQ(location->depthFunction, GL_ALWAYS);
    EXPECT_FALSE(location->writesDepth);

    drawn.clear();
    floor->deleteAll();
    // The pointer to the location layer dangles from here on; only the models are looked at below.
    scene->deleteNode(location);
    scene->draw(0);
    EXPECT_THAT(drawn, ElementsAre(QJ_NODE_LINE_LAYER, QJ_NODE_DYNAMIC_MODEL_LAYER));
    // Location drew last in the previous frame. Finding the usual state here shows that its depth
    // settings did not leak into this one.
    EXPECT_EQ(models->depthFunction, GL_LESS);
    EXPECT_TRUE(models->writesDepth);
}

TEST(RenderReleaser, DeletesAViewsRenderersInOrderAndOnce) {
    // Declared before the views, so it is still there when they are destroyed.
    std::vector<int> deleted;
    QJView20 view;
    QJView20 otherView;
    QJAddViewRenderToReleaser(&view, std::make_unique<LoggingRender>(deleted, 1));
    QJAddViewRenderToReleaser(&otherView, std::make_unique<LoggingRender>(deleted, 2));
    QJAddViewRenderToReleaser(&view, std::make_unique<LoggingRender>(deleted, 3));
    EXPECT_THAT(deleted, ElementsAre());

    QJReleaseViewRender(&view);
    // The second release finds nothing left for this view and must not delete or log again.
    QJReleaseViewRender(&view);
    EXPECT_THAT(deleted, ElementsAre(1, 3));
    QJReleaseViewRender(&otherView);
    EXPECT_THAT(deleted, ElementsAre(1, 3, 2));
}

TEST(TextureCache, SharesNamedPicturesWithinAViewUntilItGoes) {
    const GLTestContext context;
    const unsigned char rgba[] = {1, 2, 3, 4};
    QJImage picture(rgba, 1, 1);
    picture.optimize();
    const QJImage missing("missing");
    const auto texture = [](QJView* view, const std::string& name, const QJImage& image) {
        return SharedTexture(view, name, [&] { return GLTexture::fromPicture(&image); });
    };

    {
        QJView20 view;
        QJView20 otherView;
        // A picture that fails to load is not remembered: the next request under the same name
        // loads afresh and succeeds.
        EXPECT_FALSE(texture(&view, "icon", missing));
        const GLuint first = texture(&view, "icon", picture).name();
        EXPECT_TRUE(glIsTexture(first));
        // The loader would fail here, so the equal name proves that the cached texture is used.
        // The temporary that first made it is long gone; the view keeps it alive.
        EXPECT_EQ(texture(&view, "icon", missing).name(), first);
        EXPECT_NE(texture(&otherView, "icon", picture).name(), first);
        // The name is already taken in this view, so another texture is refused.
        EXPECT_FALSE(QJCacheViewNameGLTexure(&view, "icon", first + 100));

        EXPECT_TRUE(texture(&view, "", picture));
        EXPECT_TRUE(texture(nullptr, "icon", picture));
        // One icon for each of the two views. The two requests just above left nothing behind once
        // their temporaries ended.
        EXPECT_EQ(GLTestContext::liveObjectCount(), 2);
    }
    EXPECT_EQ(GLTestContext::liveObjectCount(), 0);
}

TEST(MeshBatch, ShiftsIndicesAndGrowsPastItsCapacity) {
    QJVertexFormat format;
    format.addElement({QJVertexFormat::Usage::kTextureCoord, 2});
    // Starts with a capacity of 1, so the first mesh already has to make it grow.
    QJMeshBatch batch(format, QJVertexFormat::PrimitiveType::kTriangles, 1);
    const float vertices[] = {0, 1, 2, 3, 4, 5, 6, 7};
    const unsigned short triangle[] = {0, 1, 2};

    EXPECT_EQ(batch.add(vertices, 4, triangle, 3), 0u);
    // Starts at float 2 and reads three vertices of two floats, up to the end of the array. The
    // result is where the mesh begins in the draw order, the 3 indices already stored, while its
    // indices shift by the 4 vertices before it: 0, 1, 2 become 4, 5, 6.
    EXPECT_EQ(batch.add(vertices + 2, 3, triangle, 3), 3u);
    // Fetched after both additions, since growing may move the data.
    const unsigned short* indices = batch.getIndexBufferData();
    EXPECT_THAT(std::vector(indices, indices + batch.getAllDrawCount()), ElementsAre(0, 1, 2, 4, 5, 6));
    EXPECT_EQ(batch.getVertexSize(), 7 * format.getVertexByteSize());
    EXPECT_EQ(batch.getVertexBufferData()[7], 7);
    EXPECT_EQ(batch.getVertexBufferData()[8], 2);

    QJMeshBatch unindexed(format, QJVertexFormat::PrimitiveType::kTriangles, 0);
    unindexed.add(vertices, 3);
    // Without indices the start is counted in vertices, so the second mesh begins at 3.
    EXPECT_EQ(unindexed.add(vertices, 3), 3u);
    EXPECT_EQ(unindexed.getIndexSize(), 0u);
}

TEST(FrameBuffer, OwnsItsTargets) {
    const GLTestContext context;
    const auto colors = [] {
        return std::make_unique<QJRenderTarget>(8, 8, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, TextureSampling(), nullptr);
    };
    {
        QJFrameBuffer buffer;
        QJFrameBuffer::setCurrentFrame(&buffer);
        buffer.setRenderTarget(colors(), 0);
        buffer.setRenderTarget(colors(), 0);
        buffer.setDepthStencilTarget(
            std::make_unique<QJDepthStencilTarget>("both", QJDepthStencilFormat::kDepthAndStencil, 8, 8));
        // The framebuffer, one colour target, as the second replaced the first, and separate depth
        // and stencil buffers. Switching to depth alone drops one of them.
        EXPECT_EQ(GLTestContext::liveObjectCount(), 4);

        buffer.setDepthStencilTarget(std::make_unique<QJDepthStencilTarget>("z", QJDepthStencilFormat::kDepth, 8, 8));
        EXPECT_EQ(GLTestContext::liveObjectCount(), 3);
        buffer.bind();
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum{GL_FRAMEBUFFER_COMPLETE});
    }
    // The buffer was the current one, so its destruction has to clear the static pointer too.
    EXPECT_EQ(QJFrameBuffer::getCurrentFrameBuffer(), nullptr);
    EXPECT_EQ(GLTestContext::liveObjectCount(), 0);
}

TEST(FrameBuffer, TheLightSeesTheWholeBoxAndLittleMore) {
    // At 9 million neighbouring floats are 1 apart, so the matrix has to stay exact for a box that
    // is small but far from the origin.
    const BoundingBox box(9e6f, 2e6f, -500, 9.04e6f, 2.03e6f, 3000);
    QJFrameBuffer::createLightLookMatrix(box, box.zMax());

    const Vec3f toLight = QJFrameBuffer::getLightDir();
    EXPECT_THAT(toLight, IsNear(Vec3f(0.1632f, -0.3420f, 0.9254f), 1e-4));
    EXPECT_FLOAT_EQ(QJFrameBuffer::getDepthBias(toLight), 0.0003f);
    // Twenty times the bias used for a direction that points straight at the light.
    EXPECT_FLOAT_EQ(QJFrameBuffer::getDepthBias(-toLight), 0.006f);

    BoundingBox seen;
    // The eight corners together must touch all six sides of the clip cube: nothing is cut off and
    // no depth map resolution is wasted.
    for (unsigned i = 0; i < 8; ++i) seen.expandBy(box.corner(i) * QJFrameBuffer::getShadowViewProjectionMatrix());
    EXPECT_THAT(seen._min, IsNear(Vec3f(-1, -1, -1), 1e-3));
    EXPECT_THAT(seen._max, IsNear(Vec3f(1, 1, 1), 1e-3));
}

}  // namespace

/*
 * Opens and draws maps in a tiny offscreen GL context, with callbacks that supply blank pictures
 * for images and texts. The constructor makes the context and installs the callbacks before it
 * creates the first view. After that, open hands out a view with its scene, and play draws it,
 * taps it, selects its nodes and draws again. The callbacks go into the one QJResourceLoader
 * instance, not into a single Stage.
 */
#include "support/Stage.h"

#include <cstdio>
#include <cstdlib>

#include <GLES2/gl2.h>

#include "database/loaders/QJDataLoader.h"
#include "egl/OffscreenContext.h"
#include "render/QJRenderCreator.h"
#include "scene/QJNodeCreator.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView20.h"

namespace {

/// The view believes in a phone's screen, and GL squeezes it into a few pixels.
constexpr float kScreenSide = 800;
constexpr int kSurfaceSide = 16;
constexpr int kBitmapSide = 8;
constexpr int kBytesPerPixel = 4;

void measure(const char*, int& width, int& height) {
    width = height = kBitmapSide;
}

// The 8 * 8 * 4 = 256 bytes are zeroed, so each picture is fully transparent. They come from
// calloc, so whoever releases them must use std::free.
void paint(const char* name, int& width, int& height, unsigned char** pixels) {
    measure(name, width, height);
    *pixels = static_cast<unsigned char*>(std::calloc(width * height, kBytesPerPixel));
}

// Style is the run of colour pointers between the floats and the sizes. Expanding it to two or
// four pointers gives both signatures that setLoadTextFunction is called with.
template <class Text, class... Style>
struct TextPainter {
    static void size(Text, const float&, int& width, int& height) { measure("", width, height); }
    static void load(Text, const float&, const float&, Style..., int& width, int& height, unsigned char** pixels) {
        paint("", width, height, pixels);
    }
};

template <class Text>
void installTextPainters(QJResourceLoader& loader) {
    using Color = const float*;
    loader.setGetTextRangeFunction(TextPainter<Text>::size);
    loader.setLoadTextFunction(TextPainter<Text, Color, Color>::load);
    loader.setLoadTextFunction(TextPainter<Text, Color, Color, Color, Color>::load);
}

void installHost(QJResourceLoader& loader) {
    loader.setGetImageRangeFunction(measure);
    loader.setGetSDKImageRangeFunction(measure);
    loader.setLoadImageFunction(paint);
    loader.setLoadSDKImageFunction(paint);
    installTextPainters<const std::string&>(loader);
    installTextPainters<const QJTextLines&>(loader);
}

// Ends in std::abort rather than an exit, since the signal it raises is what a fuzzer records as a
// crash.
[[noreturn]] void stop(const char* reason, unsigned code) {
    std::fprintf(stderr, "%s: 0x%x\n", reason, code);
    std::abort();
}

void draw(QJView& view) {
    view.render();
    // GL keeps an error until it is asked for, so the cause may be any GL call since the last
    // check, not just this render.
    if (const GLenum error = glGetError()) stop("GL error", error);
}

// Dereferences the scene node without a test, so the view must have a scene; play returns early
// when it has none.
void tap(const QJView& view, const Vec2f& point) {
    const auto intersector = view.createQJLineSegmentIntersector(point, kPickEverything);
    view.getSceneNode()->apply(intersector.get());
    std::vector<QJLineSegmentIntersector::Hit> hits;
    intersector->getTriangleIntersectionsByDisplayOrder(hits);

    int gid = 0;
    Vec2d mapPoint;
    Vec2f back;
    // gid and mapPoint are used only if the first conversion succeeds; the second then takes them
    // back to the screen.
    if (view.calcIntersectMapCoord(point, gid, mapPoint)) view.calcPointCoord(mapPoint, 0, gid, back);
}

class Selector : public QJNodeVisitor {
    void accept(QJNode* node) override {
        node->setSelected(true);
        node->setHighlight(true);
    }
};

}  // namespace

Stage::Stage() {
    // The last argument 0 keeps a value that the environment already has. Both must be set before
    // the context is created, because Mesa reads them while it starts up.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    context_ = OffscreenContext::create(kSurfaceSide, kSurfaceSide);
    if (!context_) stop("EGL offers no offscreen GL ES 2 context", 0);

    installHost(*QJResourceLoader::instance());
    QJSetRenderVersion(QJRenderVersion::kGLES20);
    keepsTheShaders_ = QJCreateView(QJViewType::kGLES20, this);
}

// Members die in reverse order of declaration, so the view that keeps the shaders goes while its
// context still exists. Defaulted here because the header only forward-declares the member types.
Stage::~Stage() = default;

std::unique_ptr<QJView20> Stage::open(const std::string& mapPath) {
    auto view = QJCreateView(QJViewType::kGLES20, this);
    view->setupGL();
    view->setViewPort(0, 0, kScreenSide, kScreenSide);

    const QJDataRef<> data(QJLoadData(mapPath.c_str()));
    if (auto scene = QJCreateNodeAs<QJSceneNode>(data.get())) {
        scene->initRender();
        view->setSceneNode(std::move(scene));
    }
    return view;
}

void Stage::play(QJView& view) {
    draw(view);
    if (!view.getSceneNode()) return;
    // With a side of 800, the taps land at about (240, 240) and (400, 400).
    for (const float share : {0.3f, 0.5f}) tap(view, Vec2f(share, share) * kScreenSide);

    Selector selector;
    view.getSceneNode()->apply(&selector);
    view.needUpdateMatrix();
    draw(view);
}

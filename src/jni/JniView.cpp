// The natives of JniView that make, load, draw and release a view.

#include <memory>

#include "com_quojin_android_map_JniView.h"
#include "database/loaders/QJDataLoader.h"
#include "foundation/QJTextLog.h"
#include "jni/callbacks/CameraCallback.h"
#include "jni/callbacks/HostDrawing.h"
#include "jni/support/Bridge.h"
#include "render/QJRenderCreator.h"
#include "scene/QJNodeCreator.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView20.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

/// The map's node tree with its renderers; null if the map cannot be loaded.
std::unique_ptr<QJSceneNode> loadScene(const std::string& mapPath) {
    const QJDataRef<> data(QJDataLoader::instance()->dataLoad(mapPath.c_str()));
    if (!data) {
        logMessage(LogPriority::kInfo, "jni", "initView: load data error!");
        return nullptr;
    }
    // Chosen before the nodes are created and their renderers initialised, so that both steps run
    // with this version already set.
    QJSetRenderVersion(QJRenderVersion::kGLES20);
    auto scene = QJCreateNodeAs<QJSceneNode>(data.get());
    // A tree that could not be created is returned as null, which initView treats like a map that
    // failed to load.
    if (scene) scene->initRender();
    return scene;
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_JniView_createView(JNIEnv* env, jclass, jlong contextKey) {
    return guarded(env, [&] {
        // The cast through uintptr_t makes the narrowing explicit where pointers have 32 bits and
        // a jlong has 64.
        auto view = QJCreateView(QJViewType::kGLES20, reinterpret_cast<void*>(static_cast<uintptr_t>(contextKey)));
        if (view) view->setupGL();
        // Ownership passes to Java with the handle, and the release native takes it back. If no
        // view was made, release() gives null.
        return toHandle(view.release());
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setAllLoadFuc(JNIEnv* env, jclass) {
    // The loader is a single shared instance, so this applies to the whole process and not to one
    // view.
    guarded(env, [] { installHostDrawing(*QJResourceLoader::instance()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setImageResourcesDirectory(JNIEnv* env, jclass,
                                                                                      jstring folder) {
    guarded(env, [&] {
        const auto path = readString(env, folder);
        // A null folder leaves the directories set earlier in place. Otherwise the same folder
        // serves both kinds of images.
        if (!path) return;
        QJResourceLoader::instance()->setImagePath(path->c_str());
        QJResourceLoader::instance()->setPointImagePath(path->c_str());
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setLogDir(JNIEnv* env, jclass, jstring folder) {
    guarded(env, [&] {
        const auto prefix = readString(env, folder);
        if (!prefix) {
            logMessage(LogPriority::kInfo, "Initialize Image Resources", "error!");
            return;
        }
        // No separator is added, so the folder must end with one: "logs/" gives "logs/log.txt",
        // but "logs" gives "logslog.txt".
        const std::string path = *prefix + "log.txt";
        QJTextLog::instance()->setTextPath(path.c_str());
        logMessage(LogPriority::kError, "QJTextLog setTextPath", path.c_str());
    });
}

// Loads a map into an existing view and answers two handles, the scene first and the theme second.
// A failure gives two zeros, so Java can always read both elements, and the view keeps the scene
// it had.
JNIEXPORT jlongArray JNICALL Java_com_quojin_android_map_JniView_initView(JNIEnv* env, jclass, jlong viewHandle,
                                                                          jlong notZero, jlong themeHandle,
                                                                          jstring mapPath, jstring unused1,
                                                                          jstring unused2, jint) {
    return guarded(env, [&]() -> std::vector<jlong> {
        auto* view = fromHandle<QJView>(viewHandle);
        const auto path = readString(env, mapPath);
        // The && chain makes sure that path is tested before it is dereferenced and that no map is
        // loaded without a view. notZero and the unused strings have no other effect, but a zero
        // or a null among them stops the loading.
        auto scene = view && notZero != 0 && path && unused1 && unused2 ? loadScene(*path) : nullptr;
        if (!scene) return {0, 0};

        view->setSceneNode(std::move(scene));
        // The scene is read back from the view because the local pointer is empty after the move.
        // A theme handle that is passed in is returned unchanged, so a second map can reuse its
        // theme; with 0 a new adaptor is made, which the release native deletes later.
        return {toHandle(view->getSceneNode()), themeHandle != 0 ? themeHandle : toHandle(new QJThemeAdaptor)};
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setThemeDirectory(JNIEnv* env, jclass, jlong themeHandle,
                                                                             jstring themePath) {
    withHandle<QJThemeAdaptor>(env, themeHandle, [&](QJThemeAdaptor& theme) {
        if (const auto path = readString(env, themePath)) theme.setThemeResourePath(path->c_str(), nullptr);
    });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_JniView_loadTheme(JNIEnv* env, jclass, jlong viewHandle,
                                                                         jlong themeHandle, jstring themePath,
                                                                         jstring modelFolder) {
    return withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        auto* theme = fromHandle<QJThemeAdaptor>(themeHandle);
        const auto path = readString(env, themePath);
        if (!theme || !path) return false;

        // Optional, unlike the theme path: without a folder, initTheme receives null.
        const auto folder = readString(env, modelFolder);
        const bool loaded = theme->initTheme(path->c_str(), folder ? folder->c_str() : nullptr);
        // Runs whatever initTheme answered, so the view is adapted even after a failed load; Java
        // learns of the failure only from the result.
        theme->adapt(&view);
        return loaded;
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setViewPort(JNIEnv* env, jclass, jlong viewHandle, jfloat x,
                                                                       jfloat y, jfloat width, jfloat height) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setViewPort(x, y, width, height); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setScalePointPixel(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jfloat pixels) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setScalePointPixel(pixels); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setDPI(JNIEnv* env, jclass, jlong viewHandle, jfloat dpi) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setDeviceDpi(dpi); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_registerCameraChangedCallback(JNIEnv* env, jclass,
                                                                                         jlong viewHandle,
                                                                                         jobject map) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // The Java object is stored under the view's handle before the callback is set, so it is
        // already there when the first camera change arrives. The callback gets no user data of
        // its own, hence the null below.
        putCameraChangedCallback(env, viewHandle, map);
        view.setCameraChangedCB(onCameraChangedCallBack, nullptr);
    });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_JniView_render(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        view.render();
        // Says only that there was a view to draw; render reports nothing that is looked at here.
        return true;
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_clearMap(JNIEnv* env, jclass, jlong viewHandle) {
    // Removes the scene but keeps the view, which can take another map through initView. The scene
    // handle that was returned earlier must not be used after this.
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.deleteSceneNode(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_release(JNIEnv* env, jclass, jlong viewHandle,
                                                                   jlong themeHandle) {
    // Both handles are required: if either is 0, nothing is released and the callback stays
    // registered.
    if (viewHandle == 0 || themeHandle == 0) return;
    guarded(env, [&] {
        // The view goes first, since its nodes point into the theme.
        const std::unique_ptr<QJThemeAdaptor> theme(fromHandle<QJThemeAdaptor>(themeHandle));
        // Declared after the theme because locals are destroyed in reverse order. Swapping the two
        // declarations would free the theme while the view's nodes still point into it.
        const std::unique_ptr<QJView> view(fromHandle<QJView>(viewHandle));
        // The two owners free their objects only at the closing brace, so the callback is
        // unregistered while the view still exists.
        unregisterCameraChangedCallback(env, viewHandle);
    });
}

/*
 * Owns an offscreen GL ES 2 context for a test, reads back what was drawn and can save each
 * reading as a picture. It also counts living GL objects by probing names, which needs the context
 * to be current.
 */
#include "support/GLTestContext.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "egl/OffscreenContext.h"

namespace {

/// Above every name that a test makes.
constexpr GLuint kLastObjectName = 20000;

// Names of parameterized tests contain slashes, which would act as folder separators in the
// picture's path.
std::string currentTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "frame";
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

}  // namespace

GLTestContext::GLTestContext(int width, int height) {
    // Mesa would answer with ES 3.2, and accept what a phone may refuse.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
    context_ = OffscreenContext::create(width, height);
    if (!context_) throw std::runtime_error("EGL offers no offscreen GL ES 2 context");
}

GLTestContext::~GLTestContext() {
    // A test may have released the context, and `glGetError` reports only on a current one.
    context_->makeCurrent();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

Frame GLTestContext::read() {
    Frame frame(width(), height(), context_->readPixels());
    if (const char* folder = std::getenv("QJ_FRAMES")) {
        // Counted per context, so the first reading is number 1.
        const std::string number = std::to_string(++framesRead_);
        EXPECT_TRUE(frame.savePng(std::string(folder) + '/' + currentTestName() + '.' + number + ".png"));
    }
    return frame;
}

void GLTestContext::release() {
    ASSERT_TRUE(OffscreenContext::releaseCurrent());
}

void GLTestContext::makeCurrent() {
    ASSERT_TRUE(context_->makeCurrent());
}

int GLTestContext::liveObjectCount() {
    // A deleted program lives on while it is bound.
    glUseProgram(0);
    int count = 0;
    // GL cannot list its objects, so each name is asked for each kind. Kinds have separate names,
    // apart from programs and shaders: a buffer 1 and a texture 1 count as two.
    for (GLuint name = 1; name <= kLastObjectName; ++name) {
        count += glIsBuffer(name) + glIsTexture(name) + glIsProgram(name) + glIsShader(name) + glIsFramebuffer(name) +
                 glIsRenderbuffer(name);
    }
    return count;
}

int GLTestContext::width() const {
    return context_->width();
}

int GLTestContext::height() const {
    return context_->height();
}

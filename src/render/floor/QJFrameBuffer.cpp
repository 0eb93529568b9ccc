/*
 * Wraps off-screen frame buffers with their attachments, and keeps the light of the shadow map for
 * the whole process. Setting an attachment binds the buffer, attaches, and returns to the default
 * one, so `setDefault` has to run first where the host draws into a frame buffer other than 0.
 * `createLightLookMatrix` sets the light's direction and matrix together, and `getDepthBias`
 * depends on that direction.
 */
#include "render/floor/QJFrameBuffer.h"

#include <algorithm>

namespace {

constexpr auto kLightTiltAboutX = static_cast<float>(toRadians(20));
constexpr auto kLightTiltAboutY = static_cast<float>(toRadians(10));
constexpr float kDepthBiasAcrossLight = 0.003f;
constexpr float kLeastDepthBias = 0.0003f;
constexpr unsigned kBoxCorners = 8;

}  // namespace

QJRenderTarget::QJRenderTarget(unsigned width, unsigned height, GLenum internalFormat, GLenum format, GLenum type,
                               const TextureSampling& sampling, const void* pixels)
    : texture_(width, height, pixels, sampling, internalFormat, format, type), width_(width), height_(height) {
    glBindTexture(GL_TEXTURE_2D, 0);
}

QJDepthStencilTarget::QJDepthStencilTarget(std::string id, QJDepthStencilFormat format, unsigned width, unsigned height)
    : width_(width), height_(height), format_(format), id_(std::move(id)) {
    allocate(depthBuffer_, GL_DEPTH_COMPONENT16);
    if (format == QJDepthStencilFormat::kDepthAndStencil) allocate(stencilBuffer_, GL_STENCIL_INDEX8);
}

void QJDepthStencilTarget::allocate(GLRenderbufferName& buffer, GLenum storage) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.getOrCreate());
    glRenderbufferStorage(GL_RENDERBUFFER, storage, width_, height_);
}

QJFrameBuffer::QJFrameBuffer() {
    // `bind` only reads the name, so it has to exist from the start.
    name_.getOrCreate();
}

QJFrameBuffer::~QJFrameBuffer() {
    if (currentFrameBuffer_ != this) return;
    // With none current, the next floor drawn with shadows on can make a map of its own.
    currentFrameBuffer_ = nullptr;
    // The next shadow map may be drawn in another context, where that name means nothing.
    defaultFrameBuffer_ = 0;
}

QJRenderTarget* QJFrameBuffer::getRenderTargetByIndex(unsigned index) const {
    return index < renderTargets_.size() ? renderTargets_[index].get() : nullptr;
}

void QJFrameBuffer::setRenderTarget(std::unique_ptr<QJRenderTarget> target, unsigned index) {
    if (index >= renderTargets_.size()) return;
    bind();
    // A null target passes 0, which detaches. The old target is freed only afterwards, by the
    // assignment below.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + index, GL_TEXTURE_2D,
                           target ? target->getTexHandler() : 0, 0);
    renderTargets_[index] = std::move(target);
    bindDefault();
}

void QJFrameBuffer::setDepthStencilTarget(std::unique_ptr<QJDepthStencilTarget> target) {
    bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              target ? target->getDepthBuffer() : 0);
    // A target with depth only passes 0 here, which also takes off the stencil of the one before.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target ? target->getStencilBuffer() : 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    depthStencilTarget_ = std::move(target);
    bindDefault();
}

void QJFrameBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_.get());
}

void QJFrameBuffer::setDefault() {
    if (defaultFrameBuffer_ != 0) return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    defaultFrameBuffer_ = static_cast<GLuint>(bound);
}

void QJFrameBuffer::bindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFrameBuffer_);
}

void QJFrameBuffer::createLightLookMatrix(const BoundingBox& box, float topHeight) {
    // Straight down, tilted by 20 degrees about x and then by 10 about y: vectors are rows here,
    // so the left factor acts first.
    const Vec3f ray = -kAxisZ * (Matrixf::rotate(kLightTiltAboutX, kAxisX) * Matrixf::rotate(kLightTiltAboutY, kAxisY));
    lightDir_ = -ray;

    const Vec3f eye(box.center().x(), box.center().y(), topHeight);
    // Looking from the origin keeps the short ray from drowning in the rounding of large coordinates.
    const Matrixf view = Matrixf::translate(-eye) * Matrixf::lookAt(Vec3f(), ray, kAxisY);

    BoundingBox lit = box;
    lit.zMax() = topHeight;
    BoundingBox seen;
    for (unsigned corner = 0; corner < kBoxCorners; ++corner) seen.expandBy(lit.corner(corner) * view);

    // The eye is in the middle of the lit box's top, so with a slanted ray some corners lie behind
    // it. If z is seen from -40 to 5, the shift by -5 makes that -45 to 0, which near 0 and far 45
    // just enclose.
    shadowViewProjectionMatrix_ =
        view * Matrixf::translate(0, 0, -seen.zMax()) *
        Matrixf::ortho(seen.xMin(), seen.xMax(), seen.yMin(), seen.yMax(), 0, seen.zMax() - seen.zMin());
}

float QJFrameBuffer::getDepthBias(const Vec3f& normal) {
    // A surface edge-on to the light gets 0.003. For a level one facing up the cosine is about
    // 0.925, and 0.003 * 0.075 = 0.0002 is raised to the least bias, 0.0003.
    return std::max(kDepthBiasAcrossLight * (1.0f - normal * lightDir_), kLeastDepthBias);
}

#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/Math.h"
#include "render/gl/GLTexture.h"

/// The texture that a frame buffer draws its colours into.
class QJRenderTarget {
public:
    QJRenderTarget(unsigned width, unsigned height, GLenum internalFormat, GLenum format, GLenum type,
                   const TextureSampling& sampling, const void* pixels);

    [[nodiscard]] const std::string& getId() const { return id_; }
    [[nodiscard]] unsigned getWidth() const { return width_; }
    [[nodiscard]] unsigned getHeight() const { return height_; }
    [[nodiscard]] const GLTexture& getTexture() const { return texture_; }
    [[nodiscard]] GLuint getTexHandler() const { return texture_.name(); }

private:
    std::string id_;
    GLTexture texture_;
    unsigned width_;
    unsigned height_;
};

enum class QJDepthStencilFormat : int { kDepth = 0, kDepthAndStencil = 1 };

/// A frame buffer's 16 bits of depth and, if the format has them, 8 bits of stencil.
class QJDepthStencilTarget {
public:
    QJDepthStencilTarget(std::string id, QJDepthStencilFormat format, unsigned width, unsigned height);

    [[nodiscard]] GLuint getDepthBuffer() const { return depthBuffer_.get(); }
    /// 0 without stencil.
    [[nodiscard]] GLuint getStencilBuffer() const { return stencilBuffer_.get(); }
    [[nodiscard]] QJDepthStencilFormat getFormat() const { return format_; }
    [[nodiscard]] unsigned getWidth() const { return width_; }
    [[nodiscard]] unsigned getHeight() const { return height_; }
    [[nodiscard]] const std::string& getId() const { return id_; }

private:
    void allocate(GLRenderbufferName& buffer, GLenum storage) const;

    GLRenderbufferName depthBuffer_;
    GLRenderbufferName stencilBuffer_;
    unsigned width_;
    unsigned height_;
    QJDepthStencilFormat format_;
    std::string id_;
};

/// An off-screen target. The static part describes the one that holds the shadow map, and the light that cast it.
class QJFrameBuffer {
public:
    QJFrameBuffer();
    QJFrameBuffer(const QJFrameBuffer&) = delete;
    QJFrameBuffer& operator=(const QJFrameBuffer&) = delete;
    ~QJFrameBuffer();

    [[nodiscard]] GLuint getFBO() const { return name_.get(); }
    [[nodiscard]] unsigned getRenderTargetCount() const { return static_cast<unsigned>(renderTargets_.size()); }
    /// Null until one is set, and past the count.
    [[nodiscard]] QJRenderTarget* getRenderTargetByIndex(unsigned index) const;
    [[nodiscard]] QJDepthStencilTarget* getDepthStencilTarget() const { return depthStencilTarget_.get(); }

    /// Both replace what was attached and end with `bindDefault`. An index past the count is ignored.
    void setRenderTarget(std::unique_ptr<QJRenderTarget> target, unsigned index);
    void setDepthStencilTarget(std::unique_ptr<QJDepthStencilTarget> target);

    void bind() const;
    /// Notes the frame buffer that is bound now as the one to return to, unless another than 0 is noted already. It
    /// is forgotten with the current frame buffer.
    static void setDefault();
    static void bindDefault();

    static void setCurrentFrame(QJFrameBuffer* frameBuffer) { currentFrameBuffer_ = frameBuffer; }
    [[nodiscard]] static QJFrameBuffer* getCurrentFrameBuffer() { return currentFrameBuffer_; }

    /// Aims the light, from its fixed direction, so that it sees `box` from its bottom up to `topHeight`.
    static void createLightLookMatrix(const BoundingBox& box, float topHeight);
    /// From a floor's coordinates to the light's clip space.
    [[nodiscard]] static const Matrixf& getShadowViewProjectionMatrix() { return shadowViewProjectionMatrix_; }
    /// Towards the light; zero until it is aimed.
    [[nodiscard]] static const Vec3f& getLightDir() { return lightDir_; }
    /// How much nearer to the light something must be to shade a surface with this normal.
    [[nodiscard]] static float getDepthBias(const Vec3f& normal);

private:
    static inline GLuint defaultFrameBuffer_ = 0;
    static inline QJFrameBuffer* currentFrameBuffer_ = nullptr;
    static inline Vec3f lightDir_;
    static inline Matrixf shadowViewProjectionMatrix_;

    /// GL ES 2 has one colour attachment.
    std::array<std::unique_ptr<QJRenderTarget>, 1> renderTargets_;
    std::unique_ptr<QJDepthStencilTarget> depthStencilTarget_;
    GLFramebufferName name_;
};

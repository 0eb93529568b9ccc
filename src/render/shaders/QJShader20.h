#pragma once

#include <array>
#include <optional>
#include <vector>

#include <GLES2/gl2.h>

#include "foundation/Counted.h"
#include "foundation/Math.h"
#include "render/shaders/QJShaderType.h"

/// A GLSL program that the renderers of one GL context share. The GL program exists while it is referenced; all calls
/// need that context current. A build that fails leaves program 0, with which nothing is drawn.
///
/// Uniforms are set by slot. Each subclass numbers its slots in an enumeration `Slot`.
class QJShader20 {
public:
    QJShader20(const QJShader20&) = delete;
    QJShader20& operator=(const QJShader20&) = delete;
    virtual ~QJShader20();

    /// The reference that finds none builds the program; giving back the last one deletes it.
    virtual void referenceProgram();
    virtual void unreferenceProgram();
    [[nodiscard]] int getReferenceCount() const { return referenceCount_; }

    /// Builds the program and tells whether it linked. One that exists is only validated.
    bool initProgram();
    /// Deletes the program's GL objects, whatever the count says.
    virtual void releaseProgram();

    [[nodiscard]] GLuint getProgram() const { return program_; }
    [[nodiscard]] QJShaderType getType() const { return type_; }
    [[nodiscard]] const char* getVertexSource() const { return description_.vertexSource; }
    [[nodiscard]] const char* getFragmentSource() const { return description_.fragmentSource; }

    /// Entry i is i where the program binds an attribute to location i, and 0 elsewhere. Empty before the first build.
    [[nodiscard]] const std::vector<GLuint>& attribLocations() const { return attribLocations_; }
    /// By slot; -1, which GL ignores, where the program has no such uniform. Empty before the first build.
    [[nodiscard]] const std::vector<GLint>& uniformLocations() const { return uniformLocations_; }

    /// Binds the program and makes texture unit 0 the active one.
    void use() const;
    /// The same, and sets slot 0, which is the matrix into clip space in every program that has one.
    void use(const Matrixf& toClipSpace);

    /// These need the program bound. An integer that the uniform already holds is not sent again, so an integer slot
    /// must never be written past `set`.
    void set(size_t slot, int value);
    void set(size_t slot, float value);
    void set(size_t slot, const Vec3f& value);
    void set(size_t slot, const Vec4f& value);
    void set(size_t slot, const Matrixf& value);
    /// A 3 x 3 matrix.
    void set(size_t slot, const std::array<float, 9>& value);
    /// The first elements of an array.
    void set(size_t slot, const std::vector<Matrixf>& values);

protected:
    struct Attribute {
        GLuint location;
        const char* name;
    };

    struct Description {
        const char* vertexSource;
        const char* fragmentSource;
        std::vector<Attribute> attributes;
        /// By slot; null for a slot that this program does not have.
        std::vector<const char*> uniforms;
    };

    QJShader20(QJShaderType type, Description description);

    [[nodiscard]] const Description& description() const { return description_; }

    /// The steps of a build that come just before and just after linking.
    virtual void bindAttribLocation();
    virtual void glGetUniform();
    /// Gives the uniforms of a program just built the values that it starts with; GL's own are zeros.
    virtual void initUniforms() {}

private:
    /// Makes `shader` a compiled stage, or leaves it 0.
    static bool compileShader(GLuint& shader, GLenum stage, const char* source);
    void releaseShader(GLuint& shader) const;
    [[nodiscard]] bool linkProgram() const;
    [[nodiscard]] bool validateProgram() const;
    [[nodiscard]] bool hasStatus(GLenum status) const;

    const QJShaderType type_;
    const Description description_;
    GLuint program_ = 0;
    int referenceCount_ = 0;
    std::vector<GLuint> attribLocations_;
    std::vector<GLint> uniformLocations_;
    /// By slot, the integer sent last.
    std::vector<std::optional<int>> sentIntegers_;
};

struct QJProgramCounting {
    static void acquire(QJShader20* shader) { shader->referenceProgram(); }
    static void release(QJShader20* shader) { shader->unreferenceProgram(); }
};

/// One reference to a program of the shader cache.
using QJShaderRef = Counted<QJShader20, QJProgramCounting>;

/*
 * Builds, shares and feeds one GLSL program. The first reference starts a build, which compiles
 * both stages, binds attribute locations, links, and then looks up the uniforms; giving back the
 * last reference deletes the program. A slot indexes the names in the description, the locations
 * found and the integers sent last, so these lists must agree in order and length. The setters
 * write to whatever program is bound, so `use` has to come first.
 */
#include "render/shaders/QJShader20.h"

#include <utility>

#include "render/gl/VertexAttributes.h"

namespace {

constexpr size_t kAttributeLocationCount = 9;
constexpr GLint kNoUniform = -1;

}  // namespace

QJShader20::QJShader20(QJShaderType type, Description description)
    : type_(type), description_(std::move(description)) {}

QJShader20::~QJShader20() {
    QJShader20::releaseProgram();
}

void QJShader20::referenceProgram() {
    // The count rises even when the build fails, so a failed build is tried again only after the
    // count has returned to 0.
    if (referenceCount_++ == 0) initProgram();
}

void QJShader20::unreferenceProgram() {
    if (--referenceCount_ == 0) releaseProgram();
}

bool QJShader20::initProgram() {
    if (program_) return validateProgram();

    program_ = glCreateProgram();
    if (program_) {
        GLuint vertexShader = 0;
        GLuint fragmentShader = 0;
        // A stage that fails to compile is not attached. Linking then fails for want of a stage,
        // so one check after the link covers both kinds of failure.
        if (compileShader(vertexShader, GL_VERTEX_SHADER, getVertexSource())) glAttachShader(program_, vertexShader);
        if (compileShader(fragmentShader, GL_FRAGMENT_SHADER, getFragmentSource())) {
            glAttachShader(program_, fragmentShader);
        }
        // GL applies attribute locations at the next link, so this cannot move below
        // `linkProgram`.
        bindAttribLocation();
        const bool isLinked = linkProgram();
        releaseShader(vertexShader);
        releaseShader(fragmentShader);
        if (!isLinked) QJShader20::releaseProgram();
    }
    // This runs after a failed build too: each slot then holds -1, and the setters still find an
    // entry to index.
    glGetUniform();
    // A new program starts with zeros, so the remembered integers must go, or `set` would skip a
    // value that this program never received. It precedes `initUniforms`, whose own values would
    // otherwise be forgotten.
    sentIntegers_.assign(uniformLocations_.size(), std::nullopt);
    if (program_) initUniforms();
    return program_ != 0;
}

void QJShader20::releaseProgram() {
    if (program_) glDeleteProgram(std::exchange(program_, 0));
}

void QJShader20::bindAttribLocation() {
    // Locations are used as indexes unchecked, so they must lie between 0 and 8.
    attribLocations_.assign(kAttributeLocationCount, 0);
    for (const auto& [location, name] : description_.attributes) {
        glBindAttribLocation(program_, location, name);
        attribLocations_[location] = location;
    }
}

void QJShader20::glGetUniform() {
    uniformLocations_.clear();
    for (const char* name : description_.uniforms) {
        // A null name still takes up an entry, which keeps the later slots in place.
        uniformLocations_.push_back(program_ && name ? glGetUniformLocation(program_, name) : kNoUniform);
    }
}

bool QJShader20::compileShader(GLuint& shader, GLenum stage, const char* source) {
    if (!source) return false;
    shader = glCreateShader(stage);
    if (!shader) return false;

    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) glDeleteShader(std::exchange(shader, 0));
    return isCompiled;
}

void QJShader20::releaseShader(GLuint& shader) const {
    if (!shader) return;
    glDetachShader(program_, shader);
    glDeleteShader(std::exchange(shader, 0));
}

bool QJShader20::linkProgram() const {
    glLinkProgram(program_);
    return hasStatus(GL_LINK_STATUS);
}

bool QJShader20::validateProgram() const {
    glValidateProgram(program_);
    return hasStatus(GL_VALIDATE_STATUS);
}

bool QJShader20::hasStatus(GLenum status) const {
    GLint value = GL_FALSE;
    glGetProgramiv(program_, status, &value);
    return value != GL_FALSE;
}

void QJShader20::use() const {
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    forgetEnabledAttributes();
}

void QJShader20::use(const Matrixf& toClipSpace) {
    use();
    set(0, toClipSpace);
}

void QJShader20::set(size_t slot, int value) {
    // An empty entry equals no integer, so the first value is sent even if it is 0. Uniform values
    // belong to the program, so the memory holds while other programs are bound.
    if (sentIntegers_[slot] == value) return;
    sentIntegers_[slot] = value;
    glUniform1i(uniformLocations_[slot], value);
}

void QJShader20::set(size_t slot, float value) {
    glUniform1f(uniformLocations_[slot], value);
}

void QJShader20::set(size_t slot, const Vec3f& value) {
    glUniform3fv(uniformLocations_[slot], 1, value.ptr());
}

void QJShader20::set(size_t slot, const Vec4f& value) {
    glUniform4fv(uniformLocations_[slot], 1, value.ptr());
}

void QJShader20::set(size_t slot, const Matrixf& value) {
    glUniformMatrix4fv(uniformLocations_[slot], 1, GL_FALSE, value.ptr());
}

void QJShader20::set(size_t slot, const std::array<float, 9>& value) {
    glUniformMatrix3fv(uniformLocations_[slot], 1, GL_FALSE, value.data());
}

void QJShader20::set(size_t slot, const std::vector<Matrixf>& values) {
    // The vector is passed as one run of floats, 16 to a matrix; extra bytes in `Matrixf` would
    // shift all matrices after the first.
    static_assert(sizeof(Matrixf) == sizeof(GLfloat[4][4]));
    if (values.empty()) return;
    glUniformMatrix4fv(uniformLocations_[slot], static_cast<GLsizei>(values.size()), GL_FALSE, values.front().ptr());
}

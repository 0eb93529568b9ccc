/*
 * Builds the shader programs in a 16 by 16 GL context and checks both their bookkeeping and the
 * colours they produce. The fixture registers itself as a user of the context's key; programs are
 * fetched by key and type, and a reference keeps one built while it is in use. The drawing tests
 * bind a program with identity matrices, set its uniforms, draw one quad over the whole picture
 * and read pixels back. Expected values can thus be worked out by hand from texture coordinates
 * and texels.
 */
#include <optional>

#include "render/QJViewResources.h"
#include "render/gl/GLTexture.h"
#include "render/gl/TexturedVertices.h"
#include "render/gl/VertexAttributes.h"
#include "render/shaders/AreaShaders.h"
#include "render/shaders/FlatShaders.h"
#include "render/shaders/GltfShaders.h"
#include "render/shaders/LineShaders.h"
#include "render/shaders/QJShader20Creator.h"
#include "render/shaders/QuadShaders.h"
#include "support/GLTestContext.h"

namespace {

using testing::ElementsAreArray;

constexpr int kSize = 16;

class ShaderTest : public testing::Test {
protected:
    // The context's address serves as the key, so repeated calls in one test reach the same shader
    // object.
    QJShader20* get(QJShaderType type) { return QJGetOrCreateShader20(&context_, type); }

    /// Binds the program, with the identity in every matrix slot that is given.
    QJShaderRef use(QJShaderType type, std::initializer_list<int> matrixSlots) {
        // Holding the reference is what guarantees a built program; some types have none until
        // then. Uniforms go to the program in use, so it is bound before they are set.
        QJShaderRef program(get(type));
        program->use();
        for (const int slot : matrixSlots) program->set(slot, Matrixf());
        return program;
    }

    // Creating the texture leaves it bound to the active unit, which is why the tests draw with it
    // without a bind.
    static GLTexture texel(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) {
        const GLubyte bytes[] = {red, green, blue, alpha};
        return {1, 1, bytes};
    }

    /// Clears to black and draws a quad over everything, with texture coordinates from `topLeft` to `bottomRight`.
    Frame drawQuad(const Vec2f& topLeft = {0, 0}, const Vec2f& bottomRight = {1, 1}) {
        glClear(GL_COLOR_BUFFER_BIT);
        TexturedVertices quad;
        // Strip order: top left, bottom left, top right, bottom right. With identity matrices
        // these are clip coordinates, so the quad fills the picture exactly.
        quad.upload({{-1, 1, 0}, {-1, -1, 0}, {1, 1, 0}, {1, -1, 0}},
                    {topLeft, {topLeft.x(), bottomRight.y()}, {bottomRight.x(), topLeft.y()}, bottomRight});
        quad.draw(GL_TRIANGLE_STRIP);
        return context_.read();
    }

    Vec4f drawnColor() { return drawQuad().at({kSize / 2, kSize / 2}); }

    GLTestContext context_{kSize, kSize};
    // Declared after the context, so it lets go of the shaders while the context still exists.
    std::optional<QJShaderContextUse> use_{std::in_place, &context_};
};

TEST_F(ShaderTest, EveryProgramLinksAndFindsItsUniforms) {
    const struct {
        QJShaderType type;
        bool isBuiltAtOnce;
        size_t slotCount;
        // Slots whose uniform the linked program does not have; their location is -1. Rows that
        // leave this out expect every slot to be found.
        std::vector<size_t> unusedSlots{};
    } programs[] = {
        {QJ_SHADER_MODEL, true, 8},           {QJ_SHADER_TEXTURE, false, 6},
        {QJ_SHADER_GEOMETRY, false, 2},       {QJ_SHADER_LINE, false, 9},
        {QJ_SHADER_EXTENT, false, 5},         {QJ_SHADER_TEXT, false, 12},
        {QJ_SHADER_POLYGON, true, 3},         {QJ_SHADER_POLYGON_MARK, true, 3},
        {QJ_SHADER_POLYGON_WATER, true, 9},   {QJ_SHADER_LINE_SPECIAL, false, 10},
        {QJ_SHADER_BACKGROUND, false, 1},     {QJ_SHADER_MODEL_BATCH, true, 7},
        {QJ_SHADER_POLYGON_SHADOW, true, 5},  {QJ_SHADER_MODEL_SHADOW, true, 9, {4, 7, 8}},
        {QJ_SHADER_EXTENT_SHADOW, false, 7},  {QJ_SHADER_DRAW_DEPTH_TEX, true, 1},
        {QJ_SHADER_RENDER_TO_DEPTH, true, 1}, {QJ_SHADER_MASK, true, 3},
    };
    ASSERT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), testing::StartsWith("OpenGL ES 2.0"));
    for (const auto& expected : programs) {
        SCOPED_TRACE(expected.type);
        EXPECT_EQ(get(expected.type)->getType(), expected.type);
        // Has to be checked before a reference is taken, because that builds the program in any
        // case.
        EXPECT_EQ(get(expected.type)->getProgram() != 0, expected.isBuiltAtOnce);

        const QJShaderRef program(get(expected.type));
        ASSERT_NE(program->getProgram(), 0u);
        // Stops the test on a wrong count, which keeps the loop below within the list of
        // locations.
        ASSERT_EQ(program->uniformLocations().size(), expected.slotCount);
        std::vector<size_t> unused;
        for (size_t slot = 0; slot < expected.slotCount; ++slot) {
            if (program->uniformLocations()[slot] < 0) unused.push_back(slot);
        }
        EXPECT_THAT(unused, ElementsAreArray(expected.unusedSlots));
    }
    // Numbers that name no program give null.
    for (const uint64_t unknown : {0ULL, 1ULL, 6ULL, 1ULL << 20}) EXPECT_EQ(get(QJShaderType{unknown}), nullptr);
}

TEST_F(ShaderTest, TheGltfProgramsLinkAndFindWhatDecidesTheirOutput) {
    using G = QJGLTFShader20;
    const std::pair<QJShaderType, std::vector<G::Slot>> programs[] = {
        {QJ_SHADER_GLTF_1,
         {G::kProjectionMatrix, G::kModelViewMatrix, G::kNormalMatrix, G::kEmission, G::kIsHighlight,
          G::kHighLightColor, G::kIsMask, G::kMaskColor}},
        {QJ_SHADER_GLTF_2,
         {G::kProjectionMatrix, G::kModelViewMatrix, G::kHasJoint, G::kJointMat, G::kBaseColorTextureSet,
          G::kHasBaseColorTexture, G::kBaseColorTexture, G::kBaseColorFactor}},
    };
    for (const auto& [type, slots] : programs) {
        const QJShaderRef program(get(type));
        ASSERT_NE(program->getProgram(), 0u);
        // Only the listed slots are required; a missing one shows up as a negative location.
        for (const G::Slot slot : slots) EXPECT_GE(program->uniformLocations().at(slot), 0) << type << ' ' << slot;
    }
}

TEST_F(ShaderTest, AProgramLivesWhileItIsReferenced) {
    QJShader20* line = get(QJ_SHADER_LINE);
    // The second round rebuilds the program inside the same shader object, which survives with
    // nothing built between rounds.
    for (int round = 0; round < 2; ++round) {
        {
            const QJShaderRef first(line);
            { const QJShaderRef second(line); }
            // Ending the second reference released nothing. The program and the seven other
            // objects that belong to it all remain.
            EXPECT_EQ(GLTestContext::liveObjectCount(), 1 + 7);

            // The second round's program is a new one, which has not been sent the value yet.
            line->use();
            // Both rounds set the same 2. If the object still remembered it from the first program
            // and skipped the call, the new program would report 0, the value every uniform has
            // after linking.
            line->set(QJLineShader20::kTraceLineType, 2);
            GLint sent = 0;
            glGetUniformiv(line->getProgram(), line->uniformLocations()[QJLineShader20::kTraceLineType], &sent);
            EXPECT_EQ(sent, 2);
        }
        EXPECT_EQ(GLTestContext::liveObjectCount(), 0);
        EXPECT_EQ(get(QJ_SHADER_LINE), line);
    }
}

TEST_F(ShaderTest, AFailedBuildLeavesNothing) {
    struct Broken : QJShader20 {
        // The vertex source is valid and the fragment source is not, so an already compiled shader
        // has to be cleaned up as well.
        Broken() : QJShader20(QJ_SHADER_MASK, {"void main() { gl_Position = vec4(0.0); }", "no GLSL", {}, {"u"}}) {}
    } broken;
    EXPECT_FALSE(broken.initProgram());
    EXPECT_EQ(broken.getProgram(), 0u);
    EXPECT_THAT(broken.uniformLocations(), testing::ElementsAre(-1));
    EXPECT_EQ(GLTestContext::liveObjectCount(), 0);
}

TEST_F(ShaderTest, OnlyTheLastUserOfAKeyClearsIt) {
    // Only the address matters. Both keys share one GL context, so what separates their programs
    // is the key.
    int otherKey = 0;
    const QJShaderContextUse ofOtherKey(&otherKey);
    const QJShaderRef foreign(QJGetOrCreateShader20(&otherKey, QJ_SHADER_MODEL));
    const QJShaderRef survivor(get(QJ_SHADER_MODEL));
    EXPECT_NE(foreign->getProgram(), survivor->getProgram());

    { const QJShaderContextUse secondView(&context_); }
    EXPECT_TRUE(glIsProgram(survivor->getProgram()));

    use_.reset();
    // The last use clears the program even though a reference is still held; that reference stays
    // usable and reports 0.
    EXPECT_EQ(survivor->getProgram(), 0u);
    EXPECT_TRUE(glIsProgram(foreign->getProgram()));
}

TEST_F(ShaderTest, TextIndexColorsBecomeRealColors) {
    using Text = QJTextShader20;
    const auto program = use(QJ_SHADER_TEXT, {Text::kModelViewProjectionMatrix, Text::kModelMatrix, Text::kTextMatrix,
                                              Text::kBillboardMatrix, Text::kPerspectiveMatrix});
    program->set(Text::kFillColor, kRed);
    program->set(Text::kStrokeColor, Vec4f(0.5f, 0.25f, 0, 0));
    program->set(Text::kPlateColor, kBlue);
    program->set(Text::kPlateStrokeColor, kWhite);
    program->set(Text::kAlpha, 1.0f);

    // The texel's red channel is an index. On a plate, 64 stands for the stroke, 191 for the plate
    // and 255 for the plate's stroke, with blending between: 128 lies halfway from 64 to 191 and
    // gives the mean of stroke and plate. A texel with zero alpha leaves the black background.
    const struct {
        GLubyte index, alpha;
        bool isPlate;
        Vec4f color;
    } cases[] = {
        {0, 255, false, kRed},
        {64, 255, true, {0.5f, 0.25f, 0, 1}},
        {191, 255, true, kBlue},
        {255, 255, true, kWhite},
        {128, 255, true, {0.25f, 0.125f, 0.5f, 1}},
        {0, 0, false, kBlack},
        {128, 255, false, {0, 0.5f, 0, 1}},
    };
    for (const auto& [index, alpha, isPlate, color] : cases) {
        const GLTexture bitmap = texel(index, 0, 0, alpha);
        program->set(Text::kIsPlate, isPlate);
        EXPECT_THAT(drawnColor(), IsColor(color)) << int{index};
    }
}

TEST_F(ShaderTest, APictureFadesAndItsClearTexelsAreDropped) {
    using Picture = QJTextureShader20;
    const auto program = use(QJ_SHADER_TEXTURE, {Picture::kModelViewProjectionMatrix, Picture::kModelMatrix,
                                                 Picture::kBillboardMatrix, Picture::kPerspectiveMatrix});
    const GLTexture green = texel(0, 255, 0, 255);
    program->set(Picture::kAlpha, 0.5f);
    // Blending is off, so the fade shows only in the alpha that is written, which the next line
    // checks.
    EXPECT_THAT(drawnColor(), IsColor(kGreen));
    EXPECT_NEAR(drawnColor().a(), 0.5f, Frame::kTolerance);

    program->set(Picture::kAlpha, 0.0f);
    // A texel written with zero alpha would still read green here. Black proves that it was
    // dropped.
    EXPECT_THAT(drawnColor(), IsColor(kBlack));
}

TEST_F(ShaderTest, LinesAreDashedAndCutAtTheRouteAnchor) {
    using Line = QJLineShader20;
    const auto program = use(QJ_SHADER_LINE, {Line::kModelViewProjectionMatrix, Line::kRotationMatrix});
    program->set(Line::kColor, kRed);
    program->set(Line::kTraceV, 300.25f);

    // Each character is one pixel row, from the top down, a sixteenth of a unit of V. The anchor
    // at 300.25 falls after row 3, whose centre is at 300.22, so trace type 1 drops the first four
    // rows and type 2 keeps just those.
    const struct {
        int lineType, traceType;
        std::string rows;
    } cases[] = {
        {1, 0, "#.......#......."}, {2, 0, "###########..#.."}, {0, 1, "....############"}, {0, 2, "####............"}};
    for (const auto& [lineType, traceType, rows] : cases) {
        static_cast<Line&>(*program).lineTextures().at(lineType).bind();
        program->set(Line::kTraceLineType, traceType);
        // V starts far from 0 on purpose: a number with 10 fraction bits would move in steps of
        // 0.25 at 300, which is four rows.
        const Frame frame = drawQuad({0, 300}, {1, 301});
        std::string drawn;
        for (int y = 0; y < kSize; ++y) drawn += frame.at(Vec2f(0, y)).a() > 0.5f ? '#' : '.';
        EXPECT_EQ(drawn, rows);
    }
}

TEST_F(ShaderTest, AnOuterBandLiesBesideTheLine) {
    using Line = QJLineSpecialShader20;
    const auto program = use(QJ_SHADER_LINE_SPECIAL, {Line::kModelViewProjectionMatrix, Line::kRotationMatrix});
    program->set(Line::kInnerColor, kRed);
    program->set(Line::kOuterColor, kBlue);
    program->set(Line::kStepLength, 1.0f);
    // Fully transparent, so none of its green may show over the inner colour.
    const GLTexture clear = texel(0, 255, 0, 0);

    // U runs from -0.5 to 1.5 over 16 columns, 0.125 each. The line itself, U from 0 to 1, takes
    // the middle 8, and the outer band the 4 on either side, which is half of all pixels.
    const Frame frame = drawQuad({-0.5f, 0}, {1.5f, 1});
    EXPECT_THAT(frame.at({kSize / 2, 0}), IsColor(kRed));
    EXPECT_EQ(frame.count(kBlue), kSize * kSize / 2);
}

TEST_F(ShaderTest, WaterIsLitByItsNormalMap) {
    using Water = QJPolygonWaterShader20;
    const auto program = use(QJ_SHADER_POLYGON_WATER, {Water::kModelViewProjectionMatrix, Water::kModelMatrix});
    // Decodes to a normal that points almost exactly along +z.
    const GLTexture flat = texel(128, 128, 255, 255);
    flat.bindOnUnit(1);
    // Created after the normal map was put on unit 1; the other way round, creating the normal map
    // would take this one's place on the active unit.
    const GLTexture water = texel(0, 0, 255, 255);
    program->set(Water::kNormalTexture, 1);
    program->set(Water::kWaveLength, 1.0f);

    program->set(Water::kLightDirection, kAxisZ);
    EXPECT_THAT(drawnColor(), IsColor(kBlue));
    program->set(Water::kLightDirection, -kAxisZ);
    // Light from behind leaves a fifth of the colour and not black.
    EXPECT_THAT(drawnColor(), IsColor(kBlue * 0.2f));
}

TEST_F(ShaderTest, ADepthIsWrittenAsFourBytesWithTheHighestInAlpha) {
    QJShaderRef program(get(QJ_SHADER_RENDER_TO_DEPTH));
    // Each byte holds what is left of the depth times 256. For the third case alpha takes 200,
    // blue 250, and the remaining half becomes 128 in green. A depth of 1 must fill all bytes and
    // not wrap round to 0.
    const std::pair<float, Vec4f> cases[] = {{0.5f, {0, 0, 0, 128}},
                                             {0.25f + 1.0f / 1024, {0, 0, 64, 64}},
                                             {(200 + 250.5f / 256) / 256, {0, 128, 250, 200}},
                                             {1, {255, 255, 255, 255}}};
    for (const auto& [depth, bytes] : cases) {
        // Clip z from -1 to 1 becomes depth 0 to 1, so 2 * depth - 1 puts the quad at the wanted
        // depth.
        program->use(Matrixf::translate(0, 0, 2 * depth - 1));
        const Vec4f written = drawnColor() * 255;
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(written[channel], bytes[channel], 0.1f) << depth;
    }
}

TEST_F(ShaderTest, ADrawHasExactlyItsOwnArraysEnabled) {
    const auto enabledArrays = [] {
        std::vector<GLuint> locations;
        for (GLuint location = 0; location <= 8; ++location) {
            GLint isEnabled = 0;
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &isEnabled);
            if (isEnabled) locations.push_back(location);
        }
        return locations;
    };
    GLVertexBuffer buffer;
    buffer.upload(std::vector<Vec4f>(1));
    const auto program = use(QJ_SHADER_MODEL, {});

    pointAttributes({{0, buffer.name(), 3}, {2, buffer.name(), 4}, {8, buffer.name(), 4}});
    // Location 2 has no buffer and 99 is beyond what GL offers, so both are left out. Location 8
    // was on from the call before and has to be switched off.
    pointAttributes({{0, buffer.name(), 3}, {3, buffer.name(), 2}, {2, 0, 4}, {99, buffer.name(), 4}});
    EXPECT_THAT(enabledArrays(), testing::ElementsAre(0, 3));

    // What a host might do between two frames.
    glEnableVertexAttribArray(5);
    glDisableVertexAttribArray(0);
    // Array state changed from outside must not survive the next use and draw: 5 goes off and 0
    // comes back on.
    program->use();
    pointAttributes({{0, buffer.name(), 3}});
    EXPECT_THAT(enabledArrays(), testing::ElementsAre(0));
}

}  // namespace

/*
 * Draws one polygon in the way its parent layer's shadow role asks for: into the shadow map, in a
 * flat colour, or as animated water. A flat fill relies on the program that the layer has bound,
 * while water binds its own and must put the layer's back. Water resources are made at the first
 * draw that needs them and dropped with the buffers.
 */
#include "render/polygons/QJPolygonNodeRender20.h"

#include "render/floor/Shadows.h"

namespace {

constexpr float kWaveLength = 0.6f;
constexpr float kWaveHeight = 0.2f;
// Tied to kWavePeriod: 50 * 0.04 = 2, and a mirrored texture repeats every 2 units. Changing one
// without the other makes the restart visible.
constexpr float kWaveSpeed = 0.04f;
// Added per water draw and not per second, so a full cycle takes about 2500 draws.
constexpr float kWaveTimeStep = 0.02f;
/// In this time the waves drift by one period of the mirrored normal map, so starting over does not show.
constexpr float kWavePeriod = 50;

constexpr int kWaterUnit = 0;
constexpr int kWaterNormalUnit = 1;

/// One clock for all water, which every draw moves on.
float advanceWaveTime() {
    static float time = 0;
    time += kWaveTimeStep;
    if (time > kWavePeriod) time -= kWavePeriod;
    return time;
}

/// Where each vertex lies in the rectangle around them all, from 0 to 1.
std::vector<Vec2f> placesInBounds(const std::vector<Vec3f>& vertices) {
    BoundingBox box;
    for (const Vec3f& vertex : vertices) box.expandBy(vertex);
    // With x from 2 to 6, a vertex at 3 gets (3 - 2) / (6 - 2) = 0.25. An extent of zero gives 0
    // instead of a division by zero.
    const auto share = [](float value, float min, float max) { return max > min ? (value - min) / (max - min) : 0; };

    std::vector<Vec2f> places;
    places.reserve(vertices.size());
    for (const Vec3f& vertex : vertices) {
        places.emplace_back(share(vertex.x(), box.xMin(), box.xMax()), share(vertex.y(), box.yMin(), box.yMax()));
    }
    return places;
}

}  // namespace

void QJPolygonNodeRender20::initShader() {
    QJFlatNodeRender20::initShader();
    shadowShader_ = acquireShader(QJ_SHADER_POLYGON_SHADOW);
    depthShader_ = acquireShader(QJ_SHADER_RENDER_TO_DEPTH);
}

void QJPolygonNodeRender20::initBuffers() {
    uploadShape(node().getPolygonData());
}

void QJPolygonNodeRender20::releaseBuffers() {
    QJFlatNodeRender20::releaseBuffers();
    // initTextures() takes this buffer as its sign that the work is done, so emptying it makes the
    // next render() build the water resources again.
    waterCoords_ = {};
    waterTexture_ = {};
    waterNormalTexture_ = {};
}

void QJPolygonNodeRender20::initTextures() {
    if (!node().isWater() || waterCoords_) return;
    node().initImageTextrue();
    waterShader_ = acquireShader(QJ_SHADER_POLYGON_WATER);
    // Reads the polygon data unchecked; render() has already returned if it is null.
    waterCoords_.upload(placesInBounds(node().getPolygonData()->vertices));
    waterTexture_ = GLTexture::fromPicture(node().getWaterTexture(), GL_MIRRORED_REPEAT);
    waterNormalTexture_ = GLTexture::fromPicture(node().getWaterNormalTexture(), GL_MIRRORED_REPEAT);
}

void QJPolygonNodeRender20::render(char /*pass*/) {
    if (!node().getPolygonData() || !node().getParent()) return;
    lazzyInit();
    initTextures();

    const ShadowRole role = shadowRoleOf(node().getParent());
    if (role == ShadowRole::kCasting) {
        // Water casts no shadow, and in this role nothing is drawn in colour either.
        if (!node().isWater()) renderDepthToTexture();
        return;
    }

    QJShader20& layerProgram = role == ShadowRole::kReceiving ? *shadowShader_ : *shader_;
    // If either picture is missing, water falls through to the flat fill below.
    if (node().isWater() && waterTexture_ && waterNormalTexture_) {
        renderWater();
        // The polygons drawn next expect the layer's program to be bound. Its matrix need not be
        // passed again, since uniforms stay with their program.
        layerProgram.use();
        return;
    }
    // For each polygon anew, because water takes the shadow map's texture unit.
    if (role == ShadowRole::kReceiving) {
        passShadowMap(layerProgram, QJPolygonShadowShader20::kShadowMap, QJPolygonShadowShader20::kLightMatrix);
    }
    fill(layerProgram, node().getColor());
}

void QJPolygonNodeRender20::renderDepthToTexture() {
    useDepthProgram(*depthShader_);
    mesh_.draw();
}

void QJPolygonNodeRender20::renderWater() {
    using Water = QJPolygonWaterShader20;
    QJShader20& program = *waterShader_;
    program.use(node().getParent()->getRenderMatrix());
    program.set(Water::kModelMatrix, node().getMatrix());
    program.set(Water::kLightDirection, kAxisZ);
    program.set(Water::kWaveLength, kWaveLength);
    program.set(Water::kWaveSpeed, kWaveSpeed);
    program.set(Water::kWaveHeight, kWaveHeight);
    program.set(Water::kTime, advanceWaveTime());

    waterTexture_.bindOnUnit(kWaterUnit);
    program.set(Water::kWaterTexture, kWaterUnit);
    waterNormalTexture_.bindOnUnit(kWaterNormalUnit);
    program.set(Water::kNormalTexture, kWaterNormalUnit);
    mesh_.draw({kTextureCoordAttribute, waterCoords_.name(), 2});
}

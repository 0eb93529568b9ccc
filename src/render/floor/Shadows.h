#pragma once

// What the renderers of slabs, rooms and polygons need of their floor's shadow pass.

#include <cstddef>

class QJNode;
class QJShader20;

enum class ShadowRole {
    kNone,
    /// The layer is being drawn into the shadow map.
    kCasting,
    /// The shadow map is ready, and the layer shows it.
    kReceiving,
};

/// `kNone` also for null and for a node that is no group.
[[nodiscard]] ShadowRole shadowRoleOf(const QJNode* layer);

/// Binds the render-to-depth program, looking from the light.
void useDepthProgram(QJShader20& depthProgram);

/// Gives the bound program the shadow map and the light's matrix. For a layer that is `kReceiving`.
void passShadowMap(QJShader20& program, size_t shadowMapSlot, size_t lightMatrixSlot);

#pragma once

#include <cstdint>

/// Names a program class by one bit. Values are compared whole, so a combination of bits names none.
enum QJShaderType : std::uint64_t {
    QJ_SHADER_MODEL = 1ULL << 1,
    QJ_SHADER_TEXTURE = 1ULL << 2,
    QJ_SHADER_GEOMETRY = 1ULL << 3,
    QJ_SHADER_LINE = 1ULL << 4,
    QJ_SHADER_EXTENT = 1ULL << 5,
    QJ_SHADER_TEXT = 1ULL << 6,
    QJ_SHADER_POLYGON = 1ULL << 7,
    QJ_SHADER_POLYGON_MARK = 1ULL << 8,
    QJ_SHADER_POLYGON_WATER = 1ULL << 9,
    QJ_SHADER_LINE_SPECIAL = 1ULL << 10,
    QJ_SHADER_GLTF_1 = 1ULL << 11,
    QJ_SHADER_GLTF_2 = 1ULL << 12,
    QJ_SHADER_BACKGROUND = 1ULL << 54,
    QJ_SHADER_MODEL_BATCH = 1ULL << 55,
    QJ_SHADER_MODEL_SHADOW = 1ULL << 56,
    QJ_SHADER_POLYGON_SHADOW = 1ULL << 59,
    QJ_SHADER_EXTENT_SHADOW = 1ULL << 60,
    QJ_SHADER_DRAW_DEPTH_TEX = 1ULL << 61,
    QJ_SHADER_RENDER_TO_DEPTH = 1ULL << 62,
    QJ_SHADER_MASK = 1ULL << 63,
};

#pragma once

// The calls through which the host draws pictures and texts for the engine.
//
// Sizes are in pixels. A colour points to red, green, blue and alpha in 0..1. A bitmap is a `malloc` buffer of
// width x height x 4 bytes, RGBA, top row first, which the caller then owns. A host that has no bitmap leaves `pixels`
// as it is. A text comes whole, with any zero bytes that the map's names hold.

#include <string>
#include <vector>

using QJTextLines = std::vector<std::string>;

using QJLoadImageFunc = void (*)(const char* name, int& width, int& height, unsigned char** pixels);
using QJGetImageRangeFunc = void (*)(const char* name, int& width, int& height);

using QJLoadTextFunc = void (*)(const std::string& text, const float& fontSize, const float& strokeWidth,
                                const float* fill, const float* stroke, int& width, int& height,
                                unsigned char** pixels);
using QJLoadLinesFunc = void (*)(const QJTextLines& lines, const float& fontSize, const float& strokeWidth,
                                 const float* fill, const float* stroke, int& width, int& height,
                                 unsigned char** pixels);
using QJLoadTextOnPlateFunc = void (*)(const std::string& text, const float& fontSize, const float& strokeWidth,
                                       const float* fill, const float* stroke, const float* plate,
                                       const float* plateStroke, int& width, int& height, unsigned char** pixels);
using QJLoadLinesOnPlateFunc = void (*)(const QJTextLines& lines, const float& fontSize, const float& strokeWidth,
                                        const float* fill, const float* stroke, const float* plate,
                                        const float* plateStroke, int& width, int& height, unsigned char** pixels);
using QJGetTextRangeFunc = void (*)(const std::string& text, const float& fontSize, int& width, int& height);
using QJGetLinesRangeFunc = void (*)(const QJTextLines& lines, const float& fontSize, int& width, int& height);

/// Every text is drawn at this size and scaled afterwards.
inline constexpr float kTextBitmapFontSize = 32.0f;

// Texts are drawn in these index colours. The text shader turns the red channel back into the real colours, so a
// change of colour needs no new bitmap.
inline constexpr float kTextFillIndexColor[] = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr float kTextStrokeIndexColor[] = {0.25f, 0.0f, 0.0f, 1.0f};
inline constexpr float kTextPlateIndexColor[] = {0.75f, 0.0f, 0.0f, 1.0f};
inline constexpr float kTextPlateStrokeIndexColor[] = {1.0f, 0.0f, 0.0f, 1.0f};

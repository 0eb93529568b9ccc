#pragma once

#include <vector>

#include "render/gl/GLTexture.h"
#include "render/shaders/QJShader20.h"

/// Draws a line in a dash pattern or with a repeated picture, and can cut a route at its moving anchor.
class QJLineShader20 final : public QJShader20 {
public:
    enum Slot {
        kModelViewProjectionMatrix,
        kColor,
        kTexture,
        kIsArrow,
        kLineOffset,
        kTraceLineType,
        kTraceV,
        kRotationMatrix,
        kPivot,
    };

    QJLineShader20();

    /// The dash textures come and go with the program.
    void referenceProgram() override;
    void releaseProgram() override;

    /// One dash texture for each of the line types 0 to 6; empty while the program is not referenced.
    [[nodiscard]] const std::vector<GLTexture>& lineTextures() const { return lineTextures_; }
    void initLineTexture2D();
    void releaseLineTexture2D() { lineTextures_.clear(); }

private:
    std::vector<GLTexture> lineTextures_;
};

/// Draws a line with an inner colour, an outer band and a picture that repeats along it.
class QJLineSpecialShader20 final : public QJShader20 {
public:
    enum Slot {
        kModelViewProjectionMatrix,
        kInnerColor,
        kOuterColor,
        kStepLength,
        kTexture,
        kLineOffset,
        kRotationMatrix,
        kPivot,
        kTraceLineType,
        kTraceV,
    };

    QJLineSpecialShader20();
};

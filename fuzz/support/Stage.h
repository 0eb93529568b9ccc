#pragma once

#include <memory>
#include <string>

class OffscreenContext;
class QJView;
class QJView20;

/// A small GL context and a host that answers every request for a text or a picture. One serves a whole run.
class Stage {
public:
    Stage();
    ~Stage();

    /// A view of a map file, made as the bridge makes it. It has no scene if the file does not load.
    [[nodiscard]] std::unique_ptr<QJView20> open(const std::string& mapPath);

    /// Draws the view and taps it, then selects everything and draws again. Aborts on a GL error.
    static void play(QJView& view);

private:
    std::unique_ptr<OffscreenContext> context_;
    /// Shader programs live as long as some view of their context does, and compiling them takes longer than any run.
    std::unique_ptr<QJView20> keepsTheShaders_;
};

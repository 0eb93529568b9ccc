#pragma once

// Two small models to draw, whose texts a test may change before it writes them. Both are a red strip, 1 above the
// ground, that reaches from the model's origin 8 towards +x and 1 to either side.

#include <deque>
#include <string>

#include "support/FakeHost.h"
#include "support/TempFolder.h"
#include "view/theme/QJTheme.h"

class QJExternalModelNode;
class QJNode;

/// The folder of both the theme's and the dynamic models, for as long as it lives. Holds what the two texts refer to,
/// among it the pictures "red.ppm" and "green.ppm" of 3 x 3 pixels.
class ModelFolder {
public:
    static const char* const kStrip10;
    /// Skinned: the outer half of the strip swings about x = 4, a quarter turn to the left in two seconds.
    static const char* const kStrip20;

    ModelFolder();

    /// Writes a model file and returns a theme that names it.
    QJTheme* write(const std::string& name, const std::string& text);
    /// A theme that names a model, and lives as long as the folder.
    QJTheme* themeOf(const std::string& name);
    [[nodiscard]] const TempFolder& files() const { return folder_; }
    [[nodiscard]] FakeHost& host() { return host_; }

private:
    FakeHost host_;  ///< Also resets the folders.
    TempFolder folder_;
    std::deque<QJExternalModelTheme> themes_;
};

/// Throws if there is none.
[[nodiscard]] QJExternalModelNode& externalModel(QJNode& root, const std::string& fid);

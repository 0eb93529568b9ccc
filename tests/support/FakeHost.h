#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/Math.h"

/// Stands in for the host's ten drawing callbacks while it lives, and notes every request. There is one at a time.
/// It leaves the resource loader without callbacks, folders or inline pictures.
///
///     FakeHost host;
///     host.pictures["icons/lift.png"] = {64, 32};
///     ...
///     EXPECT_EQ(host.count(FakeHost::kImage, "icons/lift.png"), 1);
///
/// A text is half as wide for each byte of its longest line as the font size, and as high for each line. Its bitmap is
/// a block in the fill colour with a rim in the stroke colour; on a plate, two more rims in the plate's colours.
class FakeHost {
public:
    enum Request { kImage, kImageSize, kSDKImage, kSDKImageSize, kText, kTextSize };

    /// A picture in one colour.
    struct Picture {
        int width = 0;
        int height = 0;
        std::array<uint8_t, 4> rgba{255, 0, 255, 255};
    };

    struct Call {
        Request request;
        /// The path, the name or the text; lines are joined by '\n'.
        std::string subject;
        bool asLines = false;
        float fontSize = 0;
        float strokeWidth = 0;
        /// Fill and stroke, then plate and plate stroke if there is a plate.
        std::vector<Vec4f> colors{};
    };

    /// The width of each rim of a text's bitmap, in pixels.
    static constexpr int kRimWidth = 2;

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    [[nodiscard]] int count(Request request) const;
    [[nodiscard]] int count(Request request, const std::string& subject) const;

    /// By full path, and the built-in ones by name. A request for any other writes nothing.
    std::map<std::string, Picture> pictures;
    /// While false, requests for texts write nothing.
    bool drawsTexts = true;
    std::vector<Call> calls;
};

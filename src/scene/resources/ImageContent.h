#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The theme pictures that an image-content file carries inline:
/// `{"qjis": [{"name": "shop.qji", "content": "data:image/png;base64,..."}]}`.
///
/// Of several pictures with one name the first counts. A lookup that fails writes nothing.
class ImageContent {
public:
    ImageContent() = default;
    explicit ImageContent(std::string_view json);

    /// Stores a new `malloc` buffer of RGBA pixels in `*pixels`, whatever that held.
    void load(const std::string& name, int& width, int& height, unsigned char** pixels);
    /// Decodes a picture at most once, however often its size is asked for.
    void getSize(const std::string& name, int& width, int& height);

private:
    struct Size {
        int width = 0;
        int height = 0;
    };

    struct Picture {
        std::string uri;
        /// Known after the first decode; 0 x 0 if that failed.
        std::optional<Size> size;

        [[nodiscard]] unsigned char* decode();
        void writeSize(int& width, int& height) const;
    };

    std::unordered_map<std::string, Picture> pictures_;
};

// Writes the inputs that the fuzzers start from.
// Usage: write_seeds <output folder> <sample theme> <folder of Debian's test models>

#include <filesystem>
#include <fstream>
#include <iostream>

#include <picojson.h>
#include <stb/stb_image_write.h>

#include "foundation/Files.h"
#include "support/Base64.h"
#include "support/MapBuilder.h"
#include "support/ModelFolder.h"
#include "support/SmallMap.h"

namespace fs = std::filesystem;

namespace {

// In bytes, and measured after the buffers and pictures are embedded.
constexpr size_t kLargestModel = 20000;

/// Has every member that the sample theme lacks, and fits `smallMap`. Its pictures follow it.
constexpr char kFullTheme[] = R"({"version": 2, "filetype": "rtheme",
    "viewtheme": {"clearcolor": "1,2,3", "clearalpha": "1"},
    "extenttheme": [{"id": "1", "color": "9,9,9", "alpha": "0.5"}],
    "polygontheme": [{"id": "1", "color": "9,9,9", "alpha": "1"}],
    "storetheme": [{"id": "1", "color": "9,9,9", "alpha": "0.8", "strokecolor": "0,0,0", "strokewidth": "2"},
                   {"id": "2", "image": "png", "angle": "30"}, {"id": "3", "texture": "jpeg", "texturesize": 2}],
    "storelabeltheme": [{"id": "1", "fillcolor": "0,0,0", "strokecolor": "9,9,9", "fontsize": "18", "strokewidth": "2"},
                        {"id": "2", "image": "png", "alpha": "1", "platecolor": "1,1,1", "platestrokecolor": "2,2,2"}],
    "poiimagetheme": [{"id": "1", "imagename": "png", "height": "24"}, {"id": "2", "imagename": "bmp"}],
    "externalmodeltheme": [{"id": "1", "color": "9,9,9", "model": "strip10.gltf"}, {"id": "2", "model": "strip20.gltf"}],
    "floorextentapply": [{"floorid": "0", "typeapply": [{"type": "0", "normalid": "1", "selectedid": "1"}]}],
    "floorpolygonapply": [{"floorid": "0", "typeapply": [{"type": "111", "normalid": "1", "selectedid": "1"}]}],
    "floorapply": [{"floorid": "0", "typeapply": [{"type": "0", "normalid": "3", "selectedid": "1"},
                                                  {"type": "101,102", "normalid": "1", "selectedid": "3"}]}],
    "floorstorelabelapply": [{"floorid": "0", "typeapply": [{"type": "0", "normalid": "1", "selectedid": "2"}]}],
    "floorpoiimageapply": [{"floorid": "0", "typeapply": [{"type": "120", "normalid": "1", "selectedid": "2"}]}],
    "floorexternalmodelapply": [{"floorid": "0", "typeapply": [{"type": "130", "normalid": "1", "selectedid": "2"}]}],
    "storeapply": [{"fids": "1-1,1-2", "normalid": "2", "selectedid": "2", "coords": "7,5,20,4", "sizes": "2,2,3,1",
                    "angle": "45"}],
    "storelabelapply": [{"fids": "1-1", "normalid": "2", "selectedid": "1"}],
    "poiimageapply": [{"fids": "1-20", "normalid": "2", "selectedid": "1"}],
    "externalmodelapply": [{"fids": "1-31", "normalid": "2", "selectedid": "1", "translate": "1,0,0",
                            "rotate": "0,0,90", "scale": "1,1,2"}],
    "qjis": )";

// Read as x,y pairs, the first list of coordinates is the rectangle from (2, 14) to (14, 28), and
// the last, with six numbers, is a triangle.
constexpr char kZones[] = R"({"navizones": [
    {"groupID": 1, "zones": [{"id": 1, "type": 0, "coords": [2, 14, 14, 14, 14, 28, 2, 28]},
                             {"id": 2, "type": 1, "coords": [16, 4, 38, 4, 38, 12, 16, 12]}]},
    {"groupID": 2, "zones": [{"id": 1, "type": 2, "coords": [7, 10, 20, 10, 20, 20]}]}]})";

// Creates the folders on the way, so callers can name files in subfolders that do not exist yet.
// The stream is a temporary: it is flushed and closed when the statement ends.
void write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

/// A data URI of 2 x 2 pixels. `encode` is one of stb's writers, with its last argument if it has one.
template <class Encode, class... Option>
std::string pictureUri(const std::string& format, Encode encode, Option... option) {
    // stb hands over the encoded bytes through this callback, possibly in several pieces, so it
    // appends to the string behind the context pointer. It captures nothing, because stb takes a
    // plain function pointer.
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    };
    std::string bytes;
    // The text is the pixel data: 2 x 2 pixels of 3 channels need 12 bytes, and it has exactly 12
    // letters. For PNG the extra argument is the row stride, where 0 stands for rows without gaps;
    // for JPEG it is the quality, where 0 picks stb's default.
    encode(append, &bytes, 2, 2, 3, "redgreenblue", option...);
    return "data:image/" + format + ";base64," + toBase64(bytes);
}

std::string pngUri() {
    return pictureUri("png", stbi_write_png_to_func, 0);
}

std::string fullTheme() {
    const auto entry = [](const std::string& name, const std::string& uri) {
        return R"({"name": ")" + name + R"(", "content": ")" + uri + R"("})";
    };
    // The parentheses matter: `kFullTheme + '['` would add to a pointer, while '[' joined to the
    // entry first gives a string. The theme's text stops after the name "qjis", so this list
    // becomes its value and the last brace closes the whole object.
    return kFullTheme + ('[' + entry("png", pngUri())) + ',' +
           entry("jpeg", pictureUri("jpeg", stbi_write_jpg_to_func, 0)) + ',' +
           entry("bmp", pictureUri("bmp", stbi_write_bmp_to_func)) + "]}";
}

/// Puts the buffers that a model refers to into it, where mutations reach them, and a tiny picture for each of its own.
void embedFiles(picojson::value& value, const fs::path& folder, bool holdsImages = false) {
    // `holdsImages` is set once the walk passes a member called `images` and stays set for
    // everything below it. An array hands it on unchanged and then leaves at the next check, as it
    // is no object.
    if (value.is<picojson::array>()) {
        for (auto& item : value.get<picojson::array>()) embedFiles(item, folder, holdsImages);
    }
    if (!value.is<picojson::object>()) return;
    for (auto& [name, member] : value.get<picojson::object>()) {
        if (name != "uri") {
            embedFiles(member, folder, holdsImages || name == "images");
        } else if (holdsImages) {
            member = picojson::value(pngUri());
        } else if (const auto bytes = readFile(folder / member.to_str())) {
            // Reached only if the file could be read. A uri that names no readable file, such as
            // one that is already a data URI, stays as it was.
            member = picojson::value("data:application/octet-stream;base64," + toBase64(*bytes));
        }
    }
}

/// A binary model stays as it is.
std::string selfContained(const std::string& model, const fs::path& folder) {
    picojson::value root;
    // `parse` returns its error message, empty on success, so anything that is not JSON is handed
    // back unchanged.
    if (!picojson::parse(root, model).empty()) return model;
    embedFiles(root, folder);
    return root.serialize();
}

void writeModels(const fs::path& seeds, const fs::path& testModels) {
    const ModelFolder strips;
    for (const auto& [name, text] : {std::pair("strip10", ModelFolder::kStrip10), {"strip20", ModelFolder::kStrip20}}) {
        write(seeds / name, text);
        write(seeds / (std::string(name) + "-embedded"), selfContained(text, strips.files().path()));
    }

    for (const std::string version : {"glTF", "glTF2"}) {
        for (const fs::path& path : fs::recursive_directory_iterator(testModels / version)) {
            if (path.extension() != ".gltf" && path.extension() != ".glb") continue;
            const std::string model = selfContained(readFile(path).value(), path.parent_path());
            // The folder's name keeps models with the same file name apart: glTF2/a/cube.gltf
            // becomes glTF2-a-cube.
            const std::string name =
                version + '-' + path.parent_path().filename().string() + '-' + path.stem().string();
            if (model.size() <= kLargestModel) write(seeds / name, model);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: write_seeds <output folder> <sample theme> <folder of the test models>\n";
        return 2;
    }
    const fs::path seeds = argv[1];

    // Each format gets one, two and three floors, the last with a far origin, which makes six
    // maps.
    for (const int version : {kWktDataVersion, kPackedDataVersion}) {
        const std::string format = "format-" + std::to_string(version);
        write(seeds / "map" / (format + "-one-floor"), smallMap(version, 1));
        write(seeds / "map" / (format + "-two-floors"), smallMap(version, 2));
        write(seeds / "map" / (format + "-three-floors-far"), smallMap(version, 3, kFarOrigin));
    }
    // An unreadable sample ends the program here, since `value()` throws on an empty result; the
    // maps are already written by then.
    write(seeds / "theme/sample", readFile(argv[2]).value());
    write(seeds / "theme/full", fullTheme());
    writeModels(seeds / "gltf", argv[3]);
    write(seeds / "zones/two-floors", kZones);
}

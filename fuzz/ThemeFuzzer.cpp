// A theme, applied to a small map. The input is also the theme's image-content file: the two share no member.

#include "database/MapFormat.h"
#include "mutation/Mutators.h"
#include "support/ModelFolder.h"
#include "support/SmallMap.h"
#include "support/Stage.h"
#include "view/QJView20.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

struct Fixture {
    Fixture() {
        folder.write("strip10.gltf", ModelFolder::kStrip10);
        folder.write("strip20.gltf", ModelFolder::kStrip20);
    }

    ModelFolder models;
    const TempFolder& folder = models.files();
    const std::string mapPath = folder.write("small.map", smallMap(kPackedDataVersion, 1));
    Stage stage;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    const std::string path = fixture.folder.write("input.theme", fileOf(data, size));
    fixture.folder.write("input.rtheme", fileOf(data, size));

    QJThemeAdaptor theme;
    if (!theme.initTheme(path.c_str(), "")) return 0;
    const auto view = fixture.stage.open(fixture.mapPath);
    theme.adapt(view.get());
    Stage::play(*view);
    return 0;
}

// What it costs to load and apply a theme that styles every room and its label by FID.

#include <string>

#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "features/areas/QJModelNode.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "support/TempFolder.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

std::string themeForRooms(int count) {
    std::string applies;
    for (int eid = 1; eid <= count; ++eid) {
        // The comma goes before each entry but the first, so two rooms give `{"fids": "1-1", ...},
        // {"fids": "1-2", ...}`.
        applies += (eid > 1 ? R"(, {"fids": "1-)" : R"({"fids": "1-)") + std::to_string(eid) +
                   R"(", "normalid": "2", "selectedid": "1", "coords": "0,0", "sizes": "1,1"})";
    }
    const std::string styles = R"([{"id": "1"}, {"id": "2"}])";
    // The defaults name style 1 and the entries by FID name style 2, so a room's style tells which
    // of the two it came from.
    const std::string defaults = R"([{"floorid": "0", "typeapply": [{"type": "0", "normalid": "1"}]}])";
    // Rooms and labels get the same styles, defaults and entries, so each FID occurs twice in the
    // file.
    return R"({"storetheme": )" + styles + R"(, "floorapply": )" + defaults + R"(, "storeapply": [)" + applies +
           R"(], "storelabeltheme": )" + styles + R"(, "floorstorelabelapply": )" + defaults +
           R"(, "storelabelapply": [)" + applies + "]}";
}

void themeByFID(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const TempFolder folder;
    const std::string path = folder.write("rooms.theme", themeForRooms(count));
    MapBuilder map;
    map.floor(1).roomGrid(count);
    // Declared before the view and so destroyed after it, which keeps it alive for as long as the
    // rooms that it has styled.
    QJThemeAdaptor adaptor;
    HeadlessView view(loadScene(map));

    for (auto _ : state) {
        adaptor.initTheme(path.c_str(), "");
        adaptor.adapt(&view);
    }
    // Looks at the last room, whose entry comes at the end of the list. Style 2 shows that the
    // entry was applied; the default would have left style 1.
    const QJTheme* style = findRoom(*view.getSceneNode(), "1-" + std::to_string(count))->getTheme();
    if (!style || style->id != 2) state.SkipWithError("the last room did not get its style");
}

BENCHMARK(themeByFID)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

const RatioTarget kThemeGrowth("a theme that styles every room by FID, 10x the rooms", "themeByFID/10000",
                               "themeByFID/1000", 15);

}  // namespace

package com.quojin.example;

import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviResult;
import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.geometry.QJMapCoord;
import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** Plans a route from a shop on the lowest floor to one on the highest, and prints its legs. */
final class RouteStep {
    private record Shop(String name, int floor, QJMapCoord centre) {}

    private RouteStep() {}

    /** Returns the route; it is empty if there is none. */
    static List<QJNaviResult> run(File map, MapDatabase database) {
        int[] floors =
                Arrays.stream(database.floors).filter(f -> JniSearch.queryNaviData(database.handle, f)).toArray();
        List<Shop> origins = floors.length == 0 ? List.of() : shopsOn(database, floors[0]);
        List<Shop> goals = floors.length == 0 ? List.of() : shopsOn(database, floors[floors.length - 1]);
        if (origins.isEmpty() || goals.isEmpty()) {
            System.out.println("The map has no shops to plan a route between");
            return List.of();
        }

        Shop from = origins.get(origins.size() - 1);
        Shop to = goals.get(0);
        System.out.printf("Route from %s to %s%n", from.name(), to.name());
        List<QJNaviResult> route = plan(map, from, to);
        print(route, database);
        return route;
    }

    private static List<Shop> shopsOn(MapDatabase database, int floor) {
        List<Shop> shops = new ArrayList<>();
        for (Map<String, Object> room : JniSearch.getAllModel(database.handle, floor)) {
            QJMapCoord centre = JniSearch.getModelCoord(database.handle, floor, (Integer) room.get("eid"));
            if (centre != null) {
                shops.add(new Shop((String) room.get("name"), floor, centre));
            }
        }
        return shops;
    }

    private static List<QJNaviResult> plan(File map, Shop from, Shop to) {
        long[] handles = JniNavi.initDIJ(map.getPath());
        long controller = handles[0];
        try {
            int code = JniNavi.calcuRouteEx(controller, from.floor(), from.centre(), to.floor(), to.centre(),
                    JniNavi.DEFAULT_PRIORITY, JniNavi.BY_LENGTH);
            if (code != JniNavi.ROUTE_FOUND) {
                System.out.printf("  there is none (code %d)%n", code);
                return List.of();
            }
            return JniNavi.getNaviResults(controller);
        } finally {
            JniNavi.closeRC(controller, handles[1]);
        }
    }

    private static void print(List<QJNaviResult> route, MapDatabase database) {
        QJNaviResult previous = null;
        for (QJNaviResult leg : route) {
            String floorName = JniSearch.queryGroupName(database.handle, leg.getGroupId());
            if (previous != null && previous.getGroupId() != leg.getGroupId()) {
                System.out.printf("  ride to %s%n", floorName);
            }
            if (leg.getPointList().size() > 1) {
                System.out.printf(
                        "  walk %.0f m on %s (%d points)%n", leg.getLength(), floorName, leg.getPointList().size());
            }
            previous = leg;
        }
    }
}

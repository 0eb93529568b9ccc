package com.quojin.example;

import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.geometry.QJMapCoord;
import java.util.Map;

/** Looks for rooms by keyword, and for the facilities around each. */
final class SearchStep {
    private static final String KEYWORD = "cafe";
    private static final int IGNORE_CASE = 1;
    private static final int ENGLISH_NAME = 1;
    private static final float RADIUS = 25;

    private SearchStep() {}

    static void run(MapDatabase database) {
        System.out.printf("Searching for \"%s\"%n", KEYWORD);
        for (int floor : database.floors) {
            for (Map<String, Object> room :
                    JniSearch.analyzeModelByKeyword(database.handle, floor, KEYWORD, IGNORE_CASE, ENGLISH_NAME)) {
                describe(database, floor, room);
            }
        }
    }

    private static void describe(MapDatabase database, int floor, Map<String, Object> room) {
        String floorName = JniSearch.queryGroupName(database.handle, floor);
        System.out.printf("  %s (%s) on %s%n", room.get("name"), room.get("ename"), floorName);

        QJMapCoord centre = JniSearch.getModelCoord(database.handle, floor, (Integer) room.get("eid"));
        for (Map<String, Object> facility : JniSearch.analyzeFacilityByCircle(database.handle, floor, centre, RADIUS)) {
            System.out.printf("    %.0f m to: %s%n", facility.get("distance"), facility.get("name"));
        }
    }
}

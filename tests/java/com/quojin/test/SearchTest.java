package com.quojin.test;

import static com.quojin.android.analysis.search.JniSearch.*;
import static com.quojin.test.Coords.assertNear;
import static com.quojin.test.Coords.points;
import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.geometry.QJMapCoord;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.List;
import java.util.Set;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;

class SearchTest {
    @TempDir Path folder;
    private long database;

    private void open(String path) {
        database = Sample.openDatabase(path);
        assertNotEquals(0, database);
    }

    @AfterEach
    void close() {
        closeRC(database);
    }

    private static List<Object> column(List<HashMap<String, Object>> entries, String key) {
        return entries.stream().map(entry -> entry.get(key)).toList();
    }

    private List<Object> namesFor(int groupId, String keyword, int ignoreCase, int englishName) {
        return column(analyzeModelByKeyword(database, groupId, keyword, ignoreCase, englishName), "name");
    }

    @ParameterizedTest
    @ValueSource(strings = {"sample.map", "sample-v1.map"})
    void findsRooms(String map) {
        open(Sample.path(map));
        List<HashMap<String, Object>> all = getAllModel(database, 1);
        HashMap<String, Object> cafe = analyzeModelByKeyword(database, 1, "Café Étoile", 0, 0).get(0);
        assertEquals(Set.of("ename", "name", "FID", "type", "eid"), cafe.keySet());
        assertEquals("Star Cafe", cafe.get("ename"));
        assertEquals(Sample.FOOD, cafe.get("type"));

        assertEquals(all, analyzeModelByKeyword(database, 1, "", 0, 0));
        assertEquals(List.of(cafe), analyzeModelByFid(database, 1, (String) cafe.get("FID")));
        assertEquals(List.of(), analyzeModelByFid(database, 1, "no such id"));
        assertEquals(all.stream().filter(room -> room.get("type").equals(Sample.FOOD)).toList(),
                analyzeModelType(database, 1, Sample.FOOD + (1L << 32)));

        QJMapCoord centre = getModelCoord(database, 1, (Integer) cafe.get("eid"));
        List<HashMap<String, Object>> near = analyzeModelByCircle(database, 1, centre, 30);
        List<Object> distances = column(near, "distance");
        assertTrue(near.size() > 2);
        assertEquals(cafe.get("FID"), near.get(0).get("FID"));
        assertEquals(0f, distances.get(0));
        assertNotEquals(0f, distances.get(1));
        assertEquals(distances.stream().sorted().toList(), distances);
    }

    @ParameterizedTest
    @ValueSource(strings = {"sample.map", "sample-v1.map"})
    void findsFacilitiesAndExternalModels(String map) {
        open(Sample.path(map));
        List<HashMap<String, Object>> all = getAllFacility(database, 2);
        List<HashMap<String, Object>> lifts = analyzeFacilityByType(database, 2, Sample.LIFT);
        assertEquals(column(all, "name"), column(all, "remark"));
        assertEquals(List.of(Sample.LIFT, Sample.LIFT), column(lifts, "type"));
        assertEquals(List.of("", ""), column(lifts, "remark"));

        QJMapCoord lift = getFacilityCoord(database, 2, (Integer) lifts.get(0).get("eid"));
        HashMap<String, Object> nearest =
                analyzeFacilityByCircle(database, 2, new QJMapCoord(lift.x + 3, lift.y + 4), 6).get(0);
        assertEquals(5, (Float) nearest.remove("distance"), 1e-4);
        assertEquals(lifts.get(0), nearest);

        List<HashMap<String, Object>> models = getAllExternalModel(database, 1);
        String fid = (String) models.get(0).get("fid");
        assertEquals(models, analyzeExternalModelByFID(database, 1, fid));
        assertEquals(models, analyzeExternalModelByType(database, 1, Sample.SCULPTURE));
        assertEquals(models, analyzeExternalModelByKeyword(database, 1, "Lant"));
        assertEquals(List.of(), analyzeExternalModelByKeyword(database, 1, "lant"));

        QJMapCoord at = getExternalModelCoord(database, 1, (Integer) models.get(0).get("eid"));
        ArrayList<QJMapCoord> around = points(at.x - 1, at.y - 1, at.x + 1, at.y - 1, at.x, at.y + 1);
        assertEquals(List.of(fid), column(queryExternalModelInfoByPolygon(database, 1, around), "remark"));
        around.forEach(point -> point.x += 5);
        assertEquals(List.of(), queryExternalModelInfoByPolygon(database, 1, around));
    }

    @Test
    void bothFormatsPlaceEveryRoomAlike() {
        open(Sample.MAP);
        long older = Sample.openDatabase(Sample.path("sample-v1.map"));
        for (int floor : Sample.FLOORS) {
            assertEquals(getAllModel(database, floor), getAllModel(older, floor));
            for (Object eid : column(getAllModel(database, floor), "eid")) {
                assertNear(
                        getModelCoord(database, floor, (Integer) eid), getModelCoord(older, floor, (Integer) eid), 0);
            }
        }
        closeRC(older);
    }

    @Test
    void keywordFlagsChooseTheNameAndTheCase() {
        open(Sample.MAP);
        assertEquals(List.of("Café Étoile"), namesFor(1, "star c", 1, 7));
        assertEquals(List.of(), namesFor(1, "star c", 1, 0));
        assertEquals(List.of(), namesFor(1, "star c", 2, 1));
        assertEquals(List.of("Volt"), namesFor(1, "VOLT", 1, 0));
        assertEquals(List.of(), namesFor(1, "VOLT", 0, 0));
        assertEquals(List.of("Jade Noodles"), namesFor(3, "面馆", 0, 1));
        assertEquals(List.of(), namesFor(1, "\0", 0, 0));
    }

    @Test
    void answersForWhatIsMissing() {
        open(Sample.MAP);
        assertNotEquals("", queryGroupName(database, 1));
        assertEquals("", queryGroupName(database, 9));
        assertNull(queryGroupName(0, 1));
        assertTrue(queryNaviData(database, 1));
        assertFalse(queryNaviData(database, 9));
        assertNull(getModelCoord(database, 1, -5));
        assertEquals(List.of(), getAllModel(database, 9));
        assertEquals(List.of(), analyzeModelByKeyword(database, 1, null, 0, 0));
        assertEquals(List.of(), analyzeModelByCircle(database, 1, null, 1e9f));
        assertEquals(List.of(), queryExternalModelInfoByPolygon(database, 1, null));

        assertEquals(0, Sample.openDatabase(folder.resolve("missing.map").toString()));
        assertEquals(0, Sample.openDatabase(folder.toString()));
        assertEquals(0, initRC(Sample.MAP, null, "", 0));
    }

    @Test
    void fourByteAndBrokenTextsCrossBothWays() throws IOException {
        byte[] name = HexFormat.of().parseHex("f09f8d9c"
                + "41ffc3"
                + "e9a686"); // As long as the name that it replaces.
        String bytes = Files.readString(Path.of(Sample.MAP), ISO_8859_1);
        Path map = folder.resolve("🗺.map");
        Files.writeString(map, bytes.replace("Denim Yard", new String(name, ISO_8859_1)), ISO_8859_1);

        open(map.toString());
        assertEquals(List.of(new String(name, UTF_8)), namesFor(2, "🍜", 0, 0));
    }
}

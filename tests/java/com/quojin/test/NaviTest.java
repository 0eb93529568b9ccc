package com.quojin.test;

import static com.quojin.test.Coords.assertNear;
import static com.quojin.test.Coords.points;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviNode;
import com.quojin.android.analysis.navi.QJNaviResult;
import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.geometry.QJMapCoord;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.function.IntUnaryOperator;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class NaviTest {
    private static final QJMapCoord WEST_CORRIDOR = at(-53, 3);
    private static final QJMapCoord EAST_CORRIDOR = at(30, -19);
    private static final QJMapCoord OUTDOORS = at(0, 90);
    private static final QJMapCoord PLANT_ROOM = at(-54, 37);

    private final long database = Sample.openDatabase(Sample.MAP);
    private final long[] handles = JniNavi.initDIJ(Sample.MAP);
    private final long controller = handles[0];
    private final long constraint = handles[1];

    @AfterEach
    void close() {
        JniNavi.closeRC(controller, constraint);
        JniSearch.closeRC(database);
    }

    /** Counted from the middle of the sample's building. */
    private static QJMapCoord at(double x, double y) {
        return new QJMapCoord(1.27e7 + x, 2.58e6 + y);
    }

    private static double distance(QJMapCoord a, QJMapCoord b) {
        return Math.hypot(a.x - b.x, a.y - b.y);
    }

    private static <T> T last(List<T> list) {
        return list.get(list.size() - 1);
    }

    private int route(int fromFloor, QJMapCoord from, int toFloor, QJMapCoord to, int priority) {
        return JniNavi.calcuRouteEx(controller, fromFloor, from, toFloor, to, priority, JniNavi.BY_LENGTH);
    }

    private QJMapCoord centreOf(int floor, Map<String, Object> room) {
        return JniSearch.getModelCoord(database, floor, (Integer) room.get("eid"));
    }

    @ParameterizedTest
    @CsvSource({"0, Lift", "1, Lift", "2, Escalator up", "3, Stairs", "4, Lift", "5, Escalator up", "6, Stairs",
            "7, Lift", "8, Escalator up", "9, Stairs", "10, Travelator"})
    void
    eachPriorityTakesItsKindOfLift(int priority, String facility) {
        assertEquals(JniNavi.ROUTE_FOUND, route(1, WEST_CORRIDOR, 3, EAST_CORRIDOR, priority));

        assertArrayEquals(new int[] {1, 1, 3, 3}, JniNavi.getNaviGroups(controller));
        List<QJNaviResult> results = JniNavi.getNaviResults(controller);
        QJMapCoord lift = results.get(1).getPointList().get(0);
        assertEquals(facility, JniSearch.analyzeFacilityByCircle(database, 1, lift, 6).get(0).get("name"));
        assertNear(WEST_CORRIDOR, results.get(0).getPointList().get(0), 0);
        assertNear(lift, last(results.get(0).getPointList()), 0);
        assertNear(lift, results.get(3).getPointList().get(0), 0);
        assertNear(EAST_CORRIDOR, last(results.get(3).getPointList()), 0);
    }

    @Test
    void gettersAgreeWithTheResults() {
        route(1, WEST_CORRIDOR, 2, EAST_CORRIDOR, JniNavi.DEFAULT_PRIORITY);
        List<QJNaviResult> results = JniNavi.getNaviResults(controller);

        double walked = 0;
        for (QJNaviResult result : results) {
            for (int i = 1; i < result.getPointList().size(); i++) {
                walked += distance(result.getPointList().get(i - 1), result.getPointList().get(i));
            }
        }
        assertEquals(walked, JniNavi.getRouteLengthEx(controller), 1e-9);
        assertEquals(results.get(0).getLength(), JniNavi.getRouteLengthExByGroupId(controller, 1));
        assertEquals(0, JniNavi.getRouteLengthExByGroupId(controller, 2), "entered by lift");
        assertEquals(0, JniNavi.getRouteLengthExByGroupId(controller, 3), "not touched");

        List<QJNaviNode> nodes = JniNavi.getNaviNodesExByGroupId(controller, constraint, 1);
        assertEquals(results.get(0).getPointList().size(), nodes.size());
        assertNear(WEST_CORRIDOR, new QJMapCoord(nodes.get(0).longitude, nodes.get(0).latitude), 0);
        assertTrue(nodes.get(0).id < 0 && last(nodes).id > 0);
        assertTrue(JniNavi.getNaviNodesExByGroupId(controller, 0, 1).isEmpty());
    }

    @Test
    void everyShopOfTheSampleCanBeReachedAndLeft() {
        for (int floor : Sample.FLOORS) {
            for (Map<String, Object> room : JniSearch.getAllModel(database, floor)) {
                if (!room.get("name").equals("Plant room")) {
                    QJMapCoord centre = centreOf(floor, room);
                    assertEquals(JniNavi.ROUTE_FOUND, route(2, WEST_CORRIDOR, floor, centre, 0), room.toString());
                    assertEquals(JniNavi.ROUTE_FOUND, route(floor, centre, 2, EAST_CORRIDOR, 0), room.toString());
                }
            }
        }
    }

    @Test
    void failuresComeBackAsCodes() {
        assertEquals(JniNavi.TOO_CLOSE, route(1, WEST_CORRIDOR, 1, at(-53, 3.05), 0));
        assertEquals(JniNavi.START_NOT_ATTACHED, route(1, PLANT_ROOM, 1, EAST_CORRIDOR, 0));
        assertEquals(JniNavi.END_NOT_ATTACHED, route(1, EAST_CORRIDOR, 1, PLANT_ROOM, 0));
        assertEquals(JniNavi.NO_PATH, route(1, WEST_CORRIDOR, 2, EAST_CORRIDOR, 99));
        assertEquals(JniNavi.START_OUTSIDE, route(1, OUTDOORS, 1, at(0, 95), 0));
        assertEquals(JniNavi.END_OUTSIDE, route(1, WEST_CORRIDOR, 1, new QJMapCoord(Double.NaN, 0), 0));
        assertEquals(JniNavi.END_OUTSIDE, route(1, WEST_CORRIDOR, 7, EAST_CORRIDOR, 0));
        assertEquals(JniNavi.NO_REQUEST, route(1, null, 1, EAST_CORRIDOR, 0));

        assertEquals(-1, JniNavi.getRouteLengthEx(controller));
        assertArrayEquals(new int[0], JniNavi.getNaviGroups(controller));
        assertTrue(JniNavi.getNaviResults(controller).isEmpty());
    }

    @Test
    void aFloorThatNoAdmittedLiftServesIsNotConnected(@TempDir Path folder) throws IOException {
        // The sample, with the top floor struck from the lifts' floor lists. Stairs serve every floor all the same.
        String sample = Files.readString(Path.of(Sample.MAP), StandardCharsets.ISO_8859_1);
        Path file = folder.resolve("short-lifts.map");
        Files.writeString(file, sample.replace("1|2|3", "1|2|2"), StandardCharsets.ISO_8859_1);
        long[] other = JniNavi.initDIJ(file.toString());
        IntUnaryOperator toTopFloor = priority
                -> JniNavi.calcuRouteEx(other[0], 1, WEST_CORRIDOR, 3, EAST_CORRIDOR, priority, JniNavi.BY_LENGTH);

        assertEquals(JniNavi.NOT_CONNECTED, toTopFloor.applyAsInt(JniNavi.ELEVATOR_ONLY));
        assertEquals(JniNavi.ROUTE_FOUND, toTopFloor.applyAsInt(JniNavi.ELEVATOR_FIRST));
        JniNavi.closeRC(other[0], other[1]);
    }

    @Test
    void aMapThatDidNotOpenAnswersMinusOne() {
        assertArrayEquals(new long[2], JniNavi.initDIJ(Sample.path("missing.map")));
        assertArrayEquals(new long[2], JniNavi.initDIJ(null));
        assertEquals(-1, JniNavi.calcuRouteEx(0, 1, WEST_CORRIDOR, 1, EAST_CORRIDOR, 0, 1));
        assertEquals(-1, JniNavi.calcuRouteByCoords(0, new ArrayList<>()));
        assertEquals(-1, JniNavi.getRouteLengthEx(0));
        assertEquals(-1, JniNavi.getRouteLengthExByGroupId(0, 1));
        assertNull(JniNavi.getNaviGroups(0));
    }

    @Test
    void theMixedRequestStopsAtTheShopsDoor() {
        QJMapCoord inAnchorStore = at(-70, 1);
        assertEquals(JniNavi.ROUTE_FOUND,
                JniNavi.calcuMixRouteEx(controller, 1, EAST_CORRIDOR, 1, inAnchorStore, 0, 1, true));
        assertNear(at(-58, -12), last(JniNavi.getNaviResults(controller).get(0).getPointList()), 1e-6);

        JniNavi.calcuMixRouteEx(controller, 1, EAST_CORRIDOR, 1, inAnchorStore, 0, 1, false);
        assertNear(inAnchorStore, last(JniNavi.getNaviResults(controller).get(0).getPointList()), 0);
    }

    @Test
    void givenLegsReplaceTheRoute() {
        route(1, WEST_CORRIDOR, 2, EAST_CORRIDOR, 0);
        ArrayList<QJNaviResult> legs =
                new ArrayList<>(List.of(new QJNaviResult(3, 0, points(0, 0, 1, 0)), new QJNaviResult(2, 0, null),
                        new QJNaviResult(1, 0, points(0, 0, 3, 4)), new QJNaviResult(3, 0, points(0, 0, 0, 7))));

        assertEquals(JniNavi.ROUTE_FOUND, JniNavi.calcuRouteByCoords(controller, legs));

        assertEquals(List.of(5.0, 0.0, 0.0, 7.0),
                JniNavi.getNaviResults(controller).stream().map(QJNaviResult::getLength).toList());
        assertArrayEquals(new int[] {1, 1, 3, 3}, JniNavi.getNaviGroups(controller));

        // No list is no request: the route stays.
        assertEquals(-1, JniNavi.calcuRouteByCoords(controller, null));
        assertArrayEquals(new int[] {1, 1, 3, 3}, JniNavi.getNaviGroups(controller));
    }

    @Test
    void aWalkSnapsOntoTheRouteAndOntoTheRoads() {
        route(1, at(-45, -20), 1, at(10, -20), 0);
        ArrayList<QJMapCoord> line = JniNavi.getNaviResults(controller).get(0).getPointList();

        double lastSegment = -1;
        for (double x = -44.25; x < 10; x += 6) {
            QJMapCoord fix = at(x, -20.2);
            double[] snap = JniNavi.naviConstraint(constraint, line, 1, OUTDOORS, fix);
            assertEquals(0.2, snap[0], 1e-3);
            assertTrue(snap[1] >= lastSegment);
            lastSegment = snap[1];
            assertNear(at(x, -20), new QJMapCoord(snap[2], snap[3]), 1e-3);
            assertNear(at(x, -20), JniNavi.pathConstraint(constraint, 1, OUTDOORS, fix), 1e-3);
        }
        assertTrue(lastSegment > 0);

        assertNear(OUTDOORS, JniNavi.pathConstraint(constraint, 1, WEST_CORRIDOR, OUTDOORS), 0);
        assertArrayEquals(new double[] {0, 0, OUTDOORS.x, OUTDOORS.y},
                JniNavi.naviConstraint(constraint, points(), 1, WEST_CORRIDOR, OUTDOORS));
        assertNull(JniNavi.naviConstraint(constraint, null, 1, WEST_CORRIDOR, OUTDOORS));
    }

    @Test
    void bothDataFormatsAnswerAThousandRequestsAlike() {
        long[] other = JniNavi.initDIJ(Sample.path("sample-v1.map"));
        Random random = new Random(5);
        int found = 0;
        for (int i = 0; i < 1000; i++) {
            QJMapCoord from = at(random.nextDouble(-85, 85), random.nextDouble(-45, 45));
            QJMapCoord to = at(random.nextDouble(-85, 85), random.nextDouble(-45, 45));
            int fromFloor = random.nextInt(1, 4);
            int toFloor = random.nextInt(1, 4);
            int priority = random.nextInt(12);
            boolean cut = random.nextBoolean();

            int code = JniNavi.calcuMixRouteEx(controller, fromFloor, from, toFloor, to, priority, 1 + i % 2, cut);
            assertEquals(code, JniNavi.calcuMixRouteEx(other[0], fromFloor, from, toFloor, to, priority, 1, cut));
            assertEquals(JniNavi.getRouteLengthEx(controller), JniNavi.getRouteLengthEx(other[0]), 1e-6);
            JniNavi.pathConstraint(constraint, fromFloor, from, from);
            JniNavi.calcuRouteByCoords(controller, JniNavi.getNaviResults(controller));
            found += code == JniNavi.ROUTE_FOUND ? 1 : 0;
        }
        JniNavi.closeRC(other[0], other[1]);
        assertTrue(found > 400, found + " routes");
    }
}

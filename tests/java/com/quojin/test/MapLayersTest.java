package com.quojin.test;

import static com.quojin.test.Coords.assertNear;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.JniScene;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.layer.JniGroundLayer;
import com.quojin.android.map.layer.JniGroup;
import com.quojin.android.map.layer.JniLayer;
import com.quojin.android.map.layer.JniModelLayer;
import com.quojin.android.map.marker.JniMarker;
import com.quojin.android.map.marker.QJFacility;
import com.quojin.android.map.marker.QJModel;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

class MapLayersTest extends MapTestCase {
    private static final int RED = 0xFF0000;
    private static final int NO_FLOOR = 99;

    private final long rooms = JniModelLayer.getQJModelLayer(view, 1);

    /** Paints a room red, and gives a point of its roof that its label leaves free. */
    private QJMapCoord paintRed(String name) {
        QJModel room = JniLayer.getModelWithFid(view, map.database, (String) map.room(1, name).get("FID"));
        JniMarker.setQJModelColor(room.getHandle(), 0xFF000000 | RED);
        map.lookDown();
        return new QJMapCoord(room.getCenterMapCoord().x, room.getCenterMapCoord().y + 6);
    }

    @Test
    void theListsAndTheFidLookupAgreeWithTheSearch() {
        long layer = JniModelLayer.getQJModelLayer(view, 2);
        assertEquals(JniScene.getModelLayers(view, 2).get(0).getHandle(), layer);
        List<QJModel> ofLayer = JniModelLayer.getQJModels(layer, map.database);
        List<QJModel> ofFloor = JniLayer.getModels(view, map.database, 2);
        assertEquals(JniModelLayer.getCount(layer), ofLayer.size());
        assertEquals(
                ofLayer.stream().map(QJModel::getHandle).toList(), ofFloor.stream().map(QJModel::getHandle).toList());

        Map<String, Object> entry = map.room(2, "Chapter One");
        QJModel found = JniLayer.getModelWithFid(view, map.database, (String) entry.get("FID"));
        QJModel listed = ofLayer.stream().filter(room -> room.getHandle() == found.getHandle()).findAny().get();
        for (QJModel room : List.of(found, listed)) {
            assertEquals("Chapter One", room.getName());
            assertEquals(entry.get("type"), room.getType());
            assertEquals(2, room.getGroupId());
            assertEquals(layer, room.getLayerHandle());
            assertNear(map.centreOf(2, "Chapter One"), room.getCenterMapCoord(), 0);
        }
    }

    @Test
    void aFacilityIsFoundByItsFidOnItsOwnFloorOnly() {
        Map<String, Object> entry = JniSearch.getAllFacility(map.database, 2).get(1);
        int eid = (Integer) entry.get("eid");
        QJFacility facility = JniLayer.getQJFacilityWithFid(view, map.database, 2, "2-" + eid);
        assertEquals(entry.get("name"), facility.getName());
        assertNear(JniSearch.getFacilityCoord(map.database, 2, eid), facility.getPosition(), 0);
        assertNull(JniLayer.getQJFacilityWithFid(view, map.database, 1, "2-" + eid));
    }

    @Test
    void whatIsNotThereGivesNothing() {
        assertEquals(0, JniGroup.getQJGroup(view, NO_FLOOR));
        assertEquals(0, JniModelLayer.getQJModelLayer(view, NO_FLOOR));
        assertEquals(0, JniGroundLayer.createLayer(view, 3));
        assertNull(JniLayer.getModelWithFid(view, map.database, "no such fid"));
        assertNull(JniLayer.getModelWithFid(view, map.database, null));
        assertEquals(List.of(), JniLayer.getModels(view, map.database, NO_FLOOR));
        assertEquals(List.of(), JniModelLayer.getQJModels(rooms, 0));

        long slabs = JniLayer.getQJExtentLayer(view, 1);
        assertEquals(1, JniModelLayer.getCount(slabs));
        assertEquals(List.of(), JniModelLayer.getQJModels(slabs, map.database));
    }

    @Test
    void theGroundLayerIsTheMapsOwnAndCanBeHidden() {
        long ground = JniGroundLayer.createLayer(view, 1);
        assertEquals(ground, JniGroundLayer.createLayer(view, 1));
        int[] shown = map.pixels();

        JniLayer.setVisible(ground, false);
        assertFalse(JniLayer.getVisible(ground));
        assertFalse(Arrays.equals(shown, map.pixels()));
        JniLayer.setVisible(ground, true);
        assertArrayEquals(shown, map.pixels());

        assertFalse(JniLayer.getSelectable(ground));
        JniLayer.setSelectable(ground, 256);
        assertTrue(JniLayer.getSelectable(ground));
    }

    @Test
    void theRenderModeLeavesOutRoomsThatAreNotSelected() {
        QJMapCoord roof = paintRed("Café Étoile");
        JniModelLayer.setRenderMode(rooms, 5);
        assertNotEquals(RED, map.colorAt(1, roof));
        JniModelLayer.setRenderMode(rooms, 0);
        assertEquals(RED, map.colorAt(1, roof));
    }

    @Test
    void aFloorIsMovedAndFaded() {
        QJMapCoord roof = paintRed("Café Étoile");
        long floor = JniGroup.getQJGroup(view, 1);
        var before = map.onScreen(1, new QJMapCoord(roof.x + 30, roof.y));
        JniGroup.move(floor, 30_000, 0, 0);
        assertEquals(RED, map.frame().getRGB((int) before.x, (int) before.y) & 0xFFFFFF);

        JniGroup.alpha(floor, 0);
        assertNotEquals(RED, map.frame().getRGB((int) before.x, (int) before.y) & 0xFFFFFF);
    }

    @Test
    void scaleSkipsNullHandles() {
        long slabs = JniLayer.getQJExtentLayer(view, 1);
        JniLayer.scale(new ArrayList<>(Arrays.asList(rooms, 0L, null, slabs)), 1, 0.5, 3);
        assertArrayEquals(new float[] {1, 0.5f, 3}, JniLayer.getCurrentNodeScale(rooms));
        assertArrayEquals(new float[] {1, 0.5f, 3}, JniLayer.getCurrentNodeScale(slabs));
        assertArrayEquals(new float[3], JniLayer.getCurrentNodeScale(0));
    }
}

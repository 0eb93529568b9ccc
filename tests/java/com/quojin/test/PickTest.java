package com.quojin.test;

import static com.quojin.android.map.JniView.*;
import static com.quojin.test.Coords.assertNear;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.JniScene;
import com.quojin.android.map.QJPickMapCoordResult;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.marker.QJModel;
import java.util.Map;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class PickTest extends MapTestCase {
    private static final int SHOP_HEIGHT = 3;

    /** In map units: about half a pixel. */
    private static final double TOLERANCE = 0.15;

    @ParameterizedTest
    @CsvSource({"true, 1, Café Étoile", "false, 2, Velvet", "true, 3, Самовар"})
    void aTapFindsTheRoomThatTheSearchPlacesThere(boolean perspective, int floor, String name) {
        setMultiDisplay(view, new int[] {floor}, 0);
        setProjection(view, perspective, 1);
        setRotateAngle(view, 0.3f);
        map.render();
        QJMapCoord centre = map.centreOf(floor, name);

        // Beside the label, which would take the tap.
        QJMapCoord spot = new QJMapCoord(centre.x, centre.y + 6);
        QJScreenCoord tap = toQJScreenCoordByZValue(view, floor, SHOP_HEIGHT, spot);
        QJPickMapCoordResult hit = pickMapCoor(view, tap.x, tap.y);
        assertEquals(floor, hit.getGroupId());
        assertNear(spot, hit.getMapCoord(), TOLERANCE);
        assertNear(spot, toQJMapCoord(view, -1, tap), TOLERANCE);

        Map<String, Object> entry = map.room(floor, name);
        QJModel room = (QJModel) pick(view, map.database, tap.x, tap.y);
        assertEquals(name, room.getName());
        assertEquals(entry.get("ename"), room.getEname());
        assertEquals(entry.get("FID"), room.getFid());
        assertEquals(entry.get("type"), room.getType());
        assertEquals(floor, room.getGroupId());
        assertEquals(SHOP_HEIGHT, room.getHeight());
        assertEquals(JniScene.getModelLayers(view, floor).get(0).getHandle(), room.getLayerHandle());
        assertNear(centre, room.getCenterMapCoord(), 0);
        assertNull(pick(view, 0, tap.x, tap.y));
    }

    @Test
    void screenPointsAreInHostPixels() {
        map.lookDown();
        QJScreenCoord middle = map.onScreen(1, getMapCenter(view));
        assertEquals(OpenMap.WIDTH / 2, middle.x, 0.1);
        assertEquals(OpenMap.HEIGHT / 2, middle.y, 0.1);
        assertEquals(4.2f, getZValue(1));
        assertEquals(0, getZValue(99));
    }

    @Test
    void aTapBesideTheMapFindsNothing() {
        assertNull(pick(view, map.database, 1, 1));
        assertNull(pickMapCoor(view, 1, 1));
        assertNull(pickMapCoor(view, Float.NaN, 1));
        assertNear(new QJMapCoord(0, 0), toQJMapCoord(view, 1, new QJScreenCoord(1, 1)), 0);
    }

    @Test
    void aRoomCanBeSelectedAndHidden() {
        map.lookDown();
        QJMapCoord spot = map.centreOf(1, "Harvest");
        spot.y += 20;
        long room = ((QJModel) map.pickAt(1, spot)).getHandle();

        // The slab has the colour of the roofs, so hide it.
        long slab = JniProbe.extentLayerOf(JniProbe.parentOf(JniProbe.parentOf(room)));
        setVisible(slab, false);
        int roof = map.colorAt(1, spot);

        setRenderMode(JniProbe.parentOf(room), true);
        assertNotEquals(roof, map.colorAt(1, spot));
        setSelected(room, true);
        assertTrue(getSelected(room));
        assertEquals(roof, map.colorAt(1, spot));

        setVisible(room, false);
        assertFalse(getVisible(room));
        assertNotEquals(roof, map.colorAt(1, spot));
        setVisible(slab, true);
        map.render();
        assertNull(map.pickAt(1, spot));
        assertNotNull(pickMapCoor(view, map.onScreen(1, spot).x, map.onScreen(1, spot).y));
    }
}

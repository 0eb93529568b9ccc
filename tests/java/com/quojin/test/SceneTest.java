package com.quojin.test;

import static com.quojin.android.map.JniScene.*;
import static org.junit.jupiter.api.Assertions.*;

import android.graphics.Bitmap;
import com.quojin.android.map.JniView;
import com.quojin.android.map.QJGroupInfo;
import com.quojin.android.map.QJGroupStatus;
import com.quojin.android.map.QJLayerInfo;
import com.quojin.android.map.QJMapExtent;
import com.quojin.android.map.QJMapInfo;
import com.quojin.android.map.animator.JniEase;
import com.quojin.android.map.geometry.QJMapCoord;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;

class SceneTest extends MapTestCase {
    private final long floor = JniProbe.parentOf(getModelLayers(view, 1).get(0).getHandle());

    private QJMapCoord spotOnARoof() {
        map.lookDown();
        QJMapCoord centre = map.centreOf(1, "Harvest");
        return new QJMapCoord(centre.x, centre.y + 20);
    }

    @Test
    void describesTheMap() {
        assertEquals(20260101, getMapDataVersion(map.database, 1));
        assertEquals(0, getMapDataVersion(map.database, 0));

        QJMapInfo info = getQJMapInfo(map.database);
        QJMapExtent extent = JniView.getMapExtent(view);
        assertEquals(List.of(extent.getMinX(), extent.getMinY(), extent.getMaxX(), extent.getMaxY()),
                List.of(info.getMinX(), info.getMinY(), info.getMaxX(), info.getMaxY()));
        assertEquals(88, info.getMaxY() - info.getMinY(), 1);
        assertArrayEquals(new int[] {JniView.getFocusGroupID(view)}, info.getDefGid());
        assertArrayEquals(new float[] {0.25f, 0.5f, 1, 2, 4, 8, 16}, info.getScaleLevels());
        assertEquals(List.of(1, 2, 3), info.getGroups().stream().map(QJGroupInfo::getGroupId).toList());
        assertEquals("Sky Terrace", info.getGroups().get(2).getGroupAlias());
        assertTrue(info.getGroups().get(0).getLayers().stream().anyMatch(QJLayerInfo::isVisible));
        assertEquals(List.of(), getModelLayers(view, 9));
    }

    @Test
    void stacksFloors() {
        List<QJGroupStatus> stack = getStatuesForGroups(view, Sample.FLOORS, 20, 2);
        assertEquals(List.of(0.2f, 0.2f, 1f), stack.stream().map(status -> status.alpha).toList());
        assertEquals(20_000, stack.get(1).position.z - stack.get(0).position.z, 1);
        stack = getStatuesForGroups(view, Sample.FLOORS, -1, 2);
        assertTrue(stack.get(1).position.z > stack.get(0).position.z);

        JniView.setMultiDisplayWithSpace(view, Sample.FLOORS, 20, -1);
        assertEquals(2, JniView.getFocusGroupID(view));
        int[] faded = map.pixels();
        JniView.setMultiDisplay(view, new int[0], 0);
        JniView.setMultiDisplayWithAlpha(view, new int[] {1}, null, 0);
        assertArrayEquals(faded, map.pixels());

        JniView.setMultiDisplayWithAlphaWithSpace(view, Sample.FLOORS, 20, new float[] {1, 1, 1}, 1);
        int[] opaque = map.pixels();
        assertFalse(Arrays.equals(faded, opaque));
        JniView.setMultiDisplayWithAlphaWithSpace(view, Sample.FLOORS, 20, new float[] {1}, 1);
        assertArrayEquals(opaque, map.pixels());
    }

    @Test
    void movesAndFadesAFloor() {
        QJMapCoord spot = spotOnARoof();
        int[] before = map.pixels();
        int roof = map.colorAt(1, spot);

        alpha(floor, 0.1f);
        assertNotEquals(roof, map.colorAt(1, spot));
        JniEase.alpha(floor, 1);
        groupTranslate(floor, 20_000, 0, 0);
        assertFalse(Arrays.equals(before, map.pixels()));
        JniEase.move(floor, 0, 0, 0);
        assertArrayEquals(before, map.pixels());
    }

    @Test
    void aHeatMapColoursTheFloorWithItsLatestPicture() {
        QJMapCoord spot = spotOnARoof();
        long heatMap = createHeatMap();
        addHeatMapBorder(heatMap, getModelLayers(view, 1).get(0).getHandle());
        assertArrayEquals(new float[2], calcuHeatMap(1, heatMap));
        addHeatMapBorder(heatMap, JniProbe.extentLayerOf(floor));
        assertArrayEquals(new float[2], calcuHeatMap(0, heatMap));
        float[] cells = calcuHeatMap(1, heatMap);
        assertEquals(88_000 / 180, cells[1]);

        for (int rgb : new int[] {0xFF0000, 0x0000FF}) {
            createHeatMapTexture(heatMap, 0, Bitmaps.filled((int) cells[0], (int) cells[1], rgb));
            JniView.applyHeatMap(floor, heatMap);
            int color = map.colorAt(1, spot);
            assertTrue((color & rgb & 0x808080) != 0 && (color & ~rgb & 0x808080) == 0, Integer.toHexString(color));
        }
        realseHeatMap(heatMap);
        map.render();
    }

    @Test
    void aHeatMapStartsInTheSouthWestAndLeavesOtherFloorsAlone() {
        QJMapCoord northWest = spotOnARoof();
        QJMapCoord southWest = new QJMapCoord(northWest.x, northWest.y - 40);
        QJMapCoord southEast = new QJMapCoord(southWest.x + 110, southWest.y);
        JniView.setMultiDisplay(view, new int[] {2}, 0);
        int[] otherFloor = map.pixels();

        long heatMap = createHeatMap();
        addHeatMapBorder(heatMap, JniProbe.extentLayerOf(floor));
        Bitmap picture = Bitmaps.filled(30, 30, 0x0000FF);
        for (int i = 0; i < 15 * 15; i++) {
            picture.setPixel(i % 15, i / 15, 0xFFFF0000);
        }
        createHeatMapTexture(heatMap, 0, picture);
        JniView.applyHeatMap(floor, heatMap);
        assertArrayEquals(otherFloor, map.pixels());

        JniView.setMultiDisplay(view, new int[] {1}, 0);
        assertEquals(0x800000, map.colorAt(1, southWest) & 0x808080);
        assertEquals(0x000080, map.colorAt(1, northWest) & 0x808080);
        assertEquals(0x000080, map.colorAt(1, southEast) & 0x808080);
        realseHeatMap(heatMap);
    }
}

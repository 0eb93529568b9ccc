package com.quojin.test;

import static com.quojin.android.map.JniView.*;
import static com.quojin.test.Coords.assertNear;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.JniScene;
import com.quojin.android.map.QJMapStatus;
import com.quojin.android.map.geometry.QJGeoCoord;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;

class CameraTest extends MapTestCase {
    @Test
    void anglesGoInAsRadiansAndComeOutAsDegrees() {
        float firstTilt = getTiltAngle(view);
        setRotateAngle(view, OpenMap.RIGHT_ANGLE / 2);
        rotate(view, OpenMap.RIGHT_ANGLE / 2);
        setTiltRange(view, 40, 80);
        setInclineAngle(view, 0);
        assertEquals(40, getTiltAngle(view), 1e-4);
        incline(view, 3);
        setZoomLevel(view, 17.8f);

        QJMapStatus status = JniScene.getQJMapStatues(view);
        assertEquals(90, getRotateAngle(view), 1e-4);
        assertEquals(90, status.rotateAngle, 1e-4);
        assertEquals(80, status.tiltAngle, 1e-4);
        assertEquals(17, status.zoomLevel);

        fullScreen(view);
        assertEquals(firstTilt, getTiltAngle(view));
    }

    @Test
    void aDraggedPointFollowsTheFinger() {
        map.lookDown();
        QJMapCoord cafe = map.centreOf(1, "Café");
        QJScreenCoord from = map.onScreen(1, cafe);
        translate(view, from, new QJScreenCoord(from.x - 40, from.y + 20));
        map.render();
        assertEquals(from.x - 40, map.onScreen(1, cafe).x, 0.5);
        assertEquals(from.y + 20, map.onScreen(1, cafe).y, 0.5);

        translateTo(view, cafe);
        translateWithChangedMapCoord(view, new QJMapCoord(3, -4));
        map.render();
        assertNear(new QJMapCoord(cafe.x - 3, cafe.y + 4), getMapCenter(view), 0.01);
    }

    @Test
    void zoomRangesLimitTheZoomAndReadBack() {
        float fitScale = getScaleInLevel(view, 18) * (float) Math.pow(2, getZoomLevel(view) - 18);
        JniScene.setSceneScaleRange(view, 1, 4);
        float[] scales = JniScene.getSceneScaleRange(view, new float[2]);
        assertEquals(fitScale, scales[0], fitScale / 4);
        assertEquals(4 * scales[0], scales[1]);

        setZoomLevelRange(view, 17, 20);
        zoom(view, 1000);
        assertEquals(20, getZoomLevel(view), 1e-4);
        float[] out = {0, 0, 7};
        assertSame(out, getZoomLevelRange(view, out));
        assertArrayEquals(new float[] {17, 20, 7}, out, 1e-4f);
        assertArrayEquals(new float[] {7}, getZoomLevelRange(view, new float[] {7}));
        assertArrayEquals(new float[] {5, 6}, getZoomLevelRange(0, new float[] {5, 6}));

        setRulerRatioRange(view, 500, 2000);
        setRulerRatio(view, 100);
        assertEquals(500, getRulerRatio(view), 0.01);
        assertArrayEquals(new float[] {2000, 500}, getRulerRatioRange(view, new float[2]), 0.01f);
    }

    @Test
    void fittingFramesThePointsOfDisplayedFloors() {
        map.lookDown();
        setRotateAngle(view, 0.25f);
        QJMapCoord west = map.centreOf(1, "Optica");
        QJMapCoord east = map.centreOf(1, "Juice Bar");
        QJGeoCoord upstairs = new QJGeoCoord(3, map.centreOf(3, "Panorama"));
        int[] before = map.pixels();
        assertArrayEquals(new double[3], setFitView(view, new ArrayList<>(List.of(upstairs)), 1, 1, 0));
        assertArrayEquals(before, map.pixels());

        List<QJGeoCoord> points =
                List.of(new QJGeoCoord(1, west), upstairs, new QJGeoCoord(1, null), new QJGeoCoord(1, east));
        double[] fit = setFitView(view, new ArrayList<>(points), Double.NaN, Float.NaN, 0);
        map.render();
        assertNear(new QJMapCoord((west.x + east.x) / 2, (west.y + east.y) / 2), new QJMapCoord(fit[0], fit[1]), 1.5);
        assertEquals(Math.toDegrees(0.25), getRotateAngle(view), 1e-4);
        assertTrue(map.onScreen(1, west).x > 0 && map.onScreen(1, east).x < OpenMap.WIDTH);
        assertTrue(map.onScreen(1, east).x - map.onScreen(1, west).x > OpenMap.WIDTH / 2);
    }

    @Test
    void theAdaptiveViewAnswersInViewPoints() {
        map.lookDown();
        QJMapCoord cafe = map.centreOf(1, "Café");
        QJScreenCoord at = map.onScreen(1, cafe);
        assertArrayEquals(new float[] {at.x / OpenMap.DENSITY, at.y / OpenMap.DENSITY, 1},
                setAdaptiveView(view, Coords.points(cafe.x, cafe.y)), 1);
        assertArrayEquals(new float[3], setAdaptiveView(view, Coords.points()));
    }
}

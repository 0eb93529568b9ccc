package com.quojin.test;

import static com.quojin.test.Coords.assertNear;
import static com.quojin.test.Coords.points;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.utils.JniUtils;
import java.util.ArrayList;
import org.junit.jupiter.api.Test;

class UtilsTest {
    private static final double X = 12_700_000.25;
    private static final double Y = 2_580_000.25;

    @Test
    void smoothingKeepsItsPrecisionFarFromTheOrigin() {
        ArrayList<QJMapCoord> line = points(X, Y, X + 10, Y, X + 10, Y + 10);
        assertArrayEquals(new double[] {270, 0, 0}, JniUtils.getPointAngles(line), 1e-4);

        JniUtils.makeBezierSmooth(line, 8, 2);
        assertTrue(line.size() >= 10);
        assertNear(new QJMapCoord(X, Y), line.get(0), 0);
        assertNear(new QJMapCoord(X + 8, Y), line.get(1), 1e-6);
        assertNear(new QJMapCoord(X + 10, Y + 10), line.get(line.size() - 1), 1e-6);
    }

    @Test
    void transformerMapsAPositionIntoATurnedFrame() {
        long transformer = JniUtils.createCoordTransformer();
        JniUtils.setLocateCoordinate(transformer, 1, 2, 100, 50);
        JniUtils.setQuojinCoordinate(
                transformer, new QJMapCoord(10, 10), new QJMapCoord(10, 110), new QJMapCoord(-40, 10));
        JniUtils.setQuojinCoordinate(transformer, new QJMapCoord(0, 0), null, new QJMapCoord(0, 1));
        assertNear(new QJMapCoord(-15, 60), JniUtils.transform(transformer, 51, 27), 1e-9);
    }
}

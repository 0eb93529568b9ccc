package com.quojin.test;

import static com.quojin.test.Coords.assertNear;
import static com.quojin.test.Coords.points;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.map.animator.JniEase;
import com.quojin.android.map.geometry.QJMapCoord;
import java.lang.reflect.Method;
import java.util.ArrayList;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class EaseTest {
    @ParameterizedTest
    @CsvSource({"Linear_inOut, 0.25", "Cubic_in, 0.015625", "Cubic_out, 0.578125", "Cubic_inOut, 0.0625",
            "Bounce_in, 0.02734375", "Bounce_out, 0.47265625", "Bounce_inOut, 0.1171875"})
    void
    curveRunsFromStartToEndWithoutAJump(String name, double shareAtAQuarter) throws Exception {
        Method curve = JniEase.class.getMethod(name, double.class, double.class, double.class, double.class);
        assertEquals(10 + 4 * shareAtAQuarter, (double) curve.invoke(null, 250, 10, 4, 1000), 1e-12);
        assertEquals(14, (double) curve.invoke(null, 1000, 10, 4, 1000), 1e-12);
        double previous = 10;
        for (int time = 0; time <= 1000; time++) {
            double value = (double) curve.invoke(null, time, 10, 4, 1000);
            assertEquals(previous, value, 0.025, "at " + time);
            previous = value;
        }
    }

    @Test
    void smoothingDropsStraightPointsAndRoundsTheCorner() {
        ArrayList<QJMapCoord> line = points(0, 0, 5, 0, 10, 0, 10, 10);
        JniEase.makeBezierSmooth(line, 1000, 2);

        assertTrue(line.size() > 1000);
        assertNear(new QJMapCoord(0, 0), line.get(0), 0);
        assertNear(new QJMapCoord(8, 0), line.get(1), 1e-9);
        assertNear(new QJMapCoord(9.5, 0.5), line.get(line.size() / 2), 0.01);
        assertNear(new QJMapCoord(10, 10), line.get(line.size() - 1), 0);
    }

    @Test
    void negativeSampleCountActsAsZero() {
        ArrayList<QJMapCoord> negative = points(0, 0, 10, 0, 10, 10);
        ArrayList<QJMapCoord> zero = points(0, 0, 10, 0, 10, 10);
        JniEase.makeBezierSmooth(negative, -1, 2);
        JniEase.makeBezierSmooth(zero, 0, 2);
        assertEquals(zero.toString(), negative.toString());
    }

    @Test
    void headingsSkipNullPoints() {
        ArrayList<QJMapCoord> line = points(0, 0, 0, 1, -1, 1);
        line.add(1, null);
        assertArrayEquals(new double[] {0, 90, 90}, JniEase.getPointAngles(line), 1e-4);
        assertArrayEquals(new double[0], JniEase.getPointAngles(null));
    }

    @Test
    @SuppressWarnings({"serial", "unchecked"})
    void javaExceptionsEndTheNativeAndReachTheCaller() {
        ArrayList<QJMapCoord> throwing = new ArrayList<>(points(0, 0, 1, 1, 2, 0)) {
            @Override
            public QJMapCoord get(int index) {
                throw new IllegalStateException();
            }
        };
        assertThrows(IllegalStateException.class, () -> JniEase.makeBezierSmooth(throwing, 4, 1));
        assertEquals(3, throwing.size());

        ArrayList<QJMapCoord> polluted = points(0, 0);
        ((ArrayList<Object>) (ArrayList<?>) polluted).add("no coordinate");
        assertThrows(NoSuchFieldError.class, () -> JniEase.getPointAngles(polluted));
    }
}

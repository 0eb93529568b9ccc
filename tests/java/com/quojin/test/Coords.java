package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertEquals;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

final class Coords {
    private Coords() {}

    /** The points (x0, y0), (x1, y1) and so on. */
    static ArrayList<QJMapCoord> points(double... values) {
        ArrayList<QJMapCoord> points = new ArrayList<>();
        for (int i = 0; i < values.length; i += 2) {
            points.add(new QJMapCoord(values[i], values[i + 1]));
        }
        return points;
    }

    /** Compares x and y. */
    static void assertNear(QJMapCoord expected, QJMapCoord actual, double tolerance) {
        double distance = Math.hypot(actual.x - expected.x, actual.y - expected.y);
        assertEquals(0, distance, tolerance, () -> actual + " should be " + expected);
    }
}

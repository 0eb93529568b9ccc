package com.quojin.android.map.geometry;

/** A point in map units. */
public class QJMapCoord {
    public double x;
    public double y;
    public double z;

    public QJMapCoord(double x, double y) {
        this(x, y, 0);
    }

    public QJMapCoord(double x, double y, double z) {
        this.x = x;
        this.y = y;
        this.z = z;
    }

    @Override
    public String toString() {
        return "(" + x + ", " + y + ", " + z + ")";
    }
}

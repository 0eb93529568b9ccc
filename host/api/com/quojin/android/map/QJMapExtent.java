package com.quojin.android.map;

/** The rectangle that a map covers, in map coordinates. */
public class QJMapExtent {
    private final double minX;
    private final double minY;
    private final double maxX;
    private final double maxY;

    public QJMapExtent(double minX, double minY, double maxX, double maxY) {
        this.minX = minX;
        this.minY = minY;
        this.maxX = maxX;
        this.maxY = maxY;
    }

    public double getMinX() {
        return minX;
    }

    public double getMinY() {
        return minY;
    }

    public double getMaxX() {
        return maxX;
    }

    public double getMaxY() {
        return maxY;
    }
}

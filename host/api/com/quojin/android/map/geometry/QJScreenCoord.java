package com.quojin.android.map.geometry;

/** A point in screen pixels, right and down from the view's corner. */
public class QJScreenCoord {
    public float x;
    public float y;

    public QJScreenCoord(float x, float y) {
        this.x = x;
        this.y = y;
    }

    @Override
    public String toString() {
        return "(" + x + ", " + y + ")";
    }
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/** A coloured area on a floor: a polygon, a circle or a rectangle. */
public class QJPolygonMarker extends QJMarker {
    public static final int POLYGON = 0;
    public static final int CIRCLE = 1;
    public static final int RECTANGLE = 2;

    /** Colours are ARGB. */
    public static class PolygonMarkerStyle {
        private int color = 0xFFE2E2D6;
        private float alpha = 1;
        private float strokeWidth;
        private int strokeColor = 0xFF000000;

        public int getColor() {
            return color;
        }

        public float getAlpha() {
            return alpha;
        }

        /** The alpha, from 0 to 1, replaces that of the colour. */
        public void setFill(int color, float alpha) {
            this.color = color;
            this.alpha = alpha;
        }

        public float getStrokeWidth() {
            return strokeWidth;
        }

        public int getStrokeColor() {
            return strokeColor;
        }

        /** A band around the area, so many view points wide when the map fits the view. It zooms with the map. */
        public void setStroke(int color, float width) {
            strokeColor = color;
            strokeWidth = width;
        }
    }

    private final int polygonType;
    private final PolygonMarkerStyle polygonStyle = new PolygonMarkerStyle();
    private ArrayList<QJMapCoord> positionList;
    private QJMapCoord circleCenter;
    private float circleRadius;
    private int circleSegments;
    private QJMapCoord[] rect;
    private QJOffsetMode offsetMode = QJOffsetMode.ABOVE_MODELS;
    private float customHeightOffset;

    /** Without a shape, as the engine makes it for a picked mark. */
    public QJPolygonMarker() {
        polygonType = POLYGON;
    }

    /** A polygon of at least three points, in either direction. */
    public QJPolygonMarker(ArrayList<QJMapCoord> positionList) {
        polygonType = POLYGON;
        this.positionList = positionList;
    }

    /** A circle of at most 65,536 segments; the radius is in map units. */
    public QJPolygonMarker(QJMapCoord center, float radius, int segments) {
        polygonType = CIRCLE;
        circleCenter = center;
        circleRadius = radius;
        circleSegments = segments;
    }

    /** A rectangle along the map's axes. */
    public QJPolygonMarker(QJMapCoord corner, QJMapCoord oppositeCorner) {
        polygonType = RECTANGLE;
        rect = new QJMapCoord[] {corner, oppositeCorner};
    }

    public int getPolygonType() {
        return polygonType;
    }

    public PolygonMarkerStyle getPolygonStyle() {
        return polygonStyle;
    }

    public ArrayList<QJMapCoord> getPositionList() {
        return positionList;
    }

    public QJMapCoord getCircleCenter() {
        return circleCenter;
    }

    public float getCircleRadius() {
        return circleRadius;
    }

    public int getCircleSegments() {
        return circleSegments;
    }

    public QJMapCoord[] getRect() {
        return rect;
    }

    public int getOffsetEnumValue() {
        return offsetMode.ordinal();
    }

    public void setOffsetMode(QJOffsetMode offsetMode) {
        this.offsetMode = offsetMode;
    }

    public float getCustomHeightOffset() {
        return customHeightOffset;
    }

    /** In map units above the floor; counts in the mode {@link QJOffsetMode#OWN_HEIGHT}. */
    public void setCustomHeightOffset(float customHeightOffset) {
        this.customHeightOffset = customHeightOffset;
    }
}

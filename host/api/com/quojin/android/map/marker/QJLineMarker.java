package com.quojin.android.map.marker;

import java.util.ArrayList;

/**
 * A line that may run across floors. It stands for several nodes, so its own handle is no node: that is 1 once the
 * marker has been added.
 */
public class QJLineMarker extends QJMarker {
    /** The look of a line. */
    public static class LineMarkerStyle {
        // Line modes

        /** The width is in pixels. */
        public static final int PIXEL = 0;

        /** A flat band; the width is in map units. */
        public static final int STRIP = 1;

        public static final int TUBE = 2;

        // Line types. 1 to 6 are dash patterns.

        public static final int SOLID = 0;

        /** The marker's picture, repeated along the line. */
        public static final int IMAGE = 7;

        /** A strip with blue rims and a width in half view points. It is not drawn without the marker's picture. */
        public static final int OUTER_COLOR = 8;

        // Depth modes

        public static final int DEPTH_TESTED = 0;
        public static final int ON_TOP = 1;

        private final int mode;
        private final int type;
        private final float lineWidth;
        private final int fillColor;
        private int depthMode = DEPTH_TESTED;
        private float smoothRatio = 1;

        /** The colour is ARGB. */
        public LineMarkerStyle(int mode, int type, float lineWidth, int fillColor) {
            this.mode = mode;
            this.type = type;
            this.lineWidth = lineWidth;
            this.fillColor = fillColor;
        }

        public int getQJLineModeValue() {
            return mode;
        }

        public int getQJLineTypeValue() {
            return type;
        }

        public float getLineWidth() {
            return lineWidth;
        }

        public int getFillColor() {
            return fillColor;
        }

        public int getDepthMode() {
            return depthMode;
        }

        public void setDepthMode(int depthMode) {
            this.depthMode = depthMode;
        }

        /** How far from a corner its rounding starts, in map units. */
        public float getSmoothRatio() {
            return smoothRatio;
        }

        public void setSmoothRatio(float smoothRatio) {
            this.smoothRatio = smoothRatio;
        }
    }

    private final ArrayList<QJSegment> segments = new ArrayList<>();
    private final LineMarkerStyle style;
    private String texturePath;
    private long[] lineHandles = {};

    public QJLineMarker(LineMarkerStyle style) {
        this.style = style;
    }

    public void addSegment(QJSegment segment) {
        segments.add(segment);
    }

    public ArrayList<QJSegment> getDrawSegments() {
        return segments;
    }

    public LineMarkerStyle getLineStyle() {
        return style;
    }

    /** The name of a built-in picture, whose top points along the line. Its sides should be powers of two. */
    public String getTexturePath() {
        return texturePath;
    }

    public void setTexturePath(String texturePath) {
        this.texturePath = texturePath;
    }

    /** The nodes that were made for the marker, from its start to its end. */
    public long[] getLineHandles() {
        return lineHandles;
    }

    /** The engine calls this when it has added the marker. */
    public void setHandlesInMapMarker(long[] handles) {
        lineHandles = handles;
    }
}

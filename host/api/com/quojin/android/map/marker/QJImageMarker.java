package com.quojin.android.map.marker;

import android.graphics.Bitmap;
import com.quojin.android.map.geometry.QJMapCoord;

/**
 * A picture on a floor. Adding it leaves its group id as it was, 0 unless set; one that a pick returns has its floor.
 */
public class QJImageMarker extends QJPointMarker {
    /** A flat picture lies in the map, turns with its angle and grows with the zoom. */
    public enum RenderMode { FLAT, FACING_CAMERA }

    /** Where the position lies on the picture. */
    public enum AnchorMode { BOTTOM, CENTER }

    /** The engine knows the modes by their ordinals. */
    public static class ImageMarkerStyle {
        private RenderMode renderMode = RenderMode.FACING_CAMERA;
        private AnchorMode anchorMode = AnchorMode.BOTTOM;

        public int getRenderModeValue() {
            return renderMode.ordinal();
        }

        public void setRenderMode(RenderMode renderMode) {
            this.renderMode = renderMode;
        }

        public int getAnchorModeValue() {
            return anchorMode.ordinal();
        }

        public void setAnchorMode(AnchorMode anchorMode) {
            this.anchorMode = anchorMode;
        }
    }

    private final ImageMarkerStyle imageStyle = new ImageMarkerStyle();
    private Bitmap bitmap;
    private String hashName;
    private int width;
    private int height;
    private QJOffsetMode offsetMode = QJOffsetMode.ABOVE_MODELS;
    private boolean alwaysShows;

    public QJImageMarker() {}

    /** All markers of a view that have one {@code hashName} show the first bitmap drawn under it; null shares none. */
    public QJImageMarker(QJMapCoord position, Bitmap bitmap, String hashName) {
        setPosition(position);
        this.bitmap = bitmap;
        this.hashName = hashName;
    }

    public Bitmap getBitmap() {
        return bitmap;
    }

    public String getHashName() {
        return hashName;
    }

    public ImageMarkerStyle getImageStyle() {
        return imageStyle;
    }

    public int getW() {
        return width;
    }

    public int getH() {
        return height;
    }

    /** In view points; ignored unless both are positive. The picture keeps its proportions, so the height wins. */
    public void setSize(int width, int height) {
        this.width = width;
        this.height = height;
    }

    public int getQJImageMarkerOffsetModeValue() {
        return offsetMode.ordinal();
    }

    public void setOffsetMode(QJOffsetMode offsetMode) {
        this.offsetMode = offsetMode;
    }

    /** Whether the marker shows through what stands in front of it. */
    public boolean getAlwaysShows() {
        return alwaysShows;
    }

    public void setAlwaysShows(boolean alwaysShows) {
        this.alwaysShows = alwaysShows;
    }
}

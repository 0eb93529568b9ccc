package com.quojin.android.map.marker;

import android.graphics.Bitmap;
import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/**
 * Changes what is already on the map. Colours are ARGB and angles degrees. A call does nothing for a null handle, and
 * for the handle of another kind of node.
 */
public final class JniMarker {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniMarker() {}

    // Any node

    public static native void setRenderMode(long node, boolean selectedOnly);

    public static native void setSelected(long node, boolean selected);

    public static native boolean getSelected(long node);

    public static native void setVisible(long node, boolean visible);

    public static native boolean getVisible(long node);

    public static native void setMasked(long node, boolean masked);

    public static native boolean getMasked(long node);

    public static native void setHighlight(long node, boolean highlight);

    public static native boolean getHighlight(long node);

    // Lines. Both results are empty until the line has been drawn, and for a route's line.

    /** The points of the smoothed line, in scene units: thousandths of a map unit from the scene's origin. */
    public static native ArrayList<QJMapCoord> getSmoothCoords(long lineNode);

    /** The heading at each of those points, counter-clockwise from north. */
    public static native double[] getSmoothAngle(long lineNode);

    // Text markers

    public static native void updatePositionTextMarker(long textNode, QJMapCoord position);

    /** The new text is one line, as high as all the old ones together. An empty text changes nothing. */
    public static native void updateText(long textNode, String text);

    /** The height of a line in view points. It takes a label of the map too. */
    public static native void setFontSize(long textNode, float size);

    // Image markers. Sizes are in view points, and a picture always keeps its proportions.

    public static native void updatePositionImageMarker(long imageNode, QJMapCoord position);

    /** The angle shows only on a flat marker. */
    public static native void updateAngleImageMarker(long imageNode, float angle);

    public static native void updateImageMarkerPO(long imageNode, QJMapCoord position, float angle);

    /** Gives the marker a height of its own above the floor, in map units. */
    public static native void updateHeightImageMarker(long imageNode, float height);

    public static native float getImageMarkerHeight(long imageNode);

    /** The height wins. */
    public static native void updateImageMarkerSize(long imageNode, float width, float height);

    /** The width wins. A picture that the view already has under {@code imageName} is shown in place of the bitmap. */
    public static native void updateImageForImageMarker(
            long imageNode, Bitmap bitmap, int width, int height, String imageName);

    public static native void setAlwaysShow(long imageNode, boolean always);

    // Location markers. The height is in map units above the floor; the position's z and `unused` have no effect.

    public static native void updatePositionLocationMarker(
            long locationNode, int groupId, int unused, QJMapCoord position, float height);

    public static native void updateOrientationLocationMarker(long locationNode, float angle);

    public static native void updateOPLocationMarker(
            long locationNode, int groupId, int unused, float angle, QJMapCoord position, float height);

    // Polygon markers

    /** The point is rounded to single precision first. */
    public static native boolean polygonContain(long polygonNode, QJMapCoord point);

    // Dynamic markers

    /** On a floor that does not exist the model stays where it is. */
    public static native void updatePositionDynamicMarker(
            long dynamicNode, int groupId, int unused, QJMapCoord position);

    public static native void updateOrientationDynamicMarker(long dynamicNode, float angle);

    public static native void updateOPDynamicMarker(
            long dynamicNode, int groupId, int unused, float angle, QJMapCoord position);

    // Rooms

    /** The result has no floor, height or layer. */
    public static native QJModel getModelByHandle(long database, long modelNode);

    public static native void setQJModelColor(long modelNode, int argb);

    public static native int getQJModelColor(long modelNode);
}

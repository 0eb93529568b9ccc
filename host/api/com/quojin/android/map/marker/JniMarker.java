package com.quojin.android.map.marker;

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

    // Polygon markers

    /** The point is rounded to single precision first. */
    public static native boolean polygonContain(long polygonNode, QJMapCoord point);

    // Rooms

    /** The result has no floor, height or layer. */
    public static native QJModel getModelByHandle(long database, long modelNode);

    public static native void setQJModelColor(long modelNode, int argb);

    public static native int getQJModelColor(long modelNode);
}

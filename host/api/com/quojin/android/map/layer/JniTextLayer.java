package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJLabel;
import com.quojin.android.map.marker.QJTextMarker;
import java.util.ArrayList;

/**
 * A floor's layers of text markers, and its labels. The handle of a removed marker or a deleted layer must not be used
 * again.
 */
public final class JniTextLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniTextLayer() {}

    /** A new layer; 0 without such a floor. */
    public static native long createTextLayer(long view, int groupId);

    /** Sets the handles of each marker that it adds. One without a text is skipped. */
    public static native void addTextMarkers(long layer, ArrayList<QJTextMarker> markers);

    public static native void removeTextMarker(long layer, long marker);

    public static native void removeAllTextMarkers(long layer);

    public static native void deleteTextLayer(long layer);

    /** The floor's first label layer, or 0. */
    public static native long getLabelLayer(long view, int groupId);

    /** A label's position is no map coordinate, but where the last frame had it on screen, in view points. */
    public static native ArrayList<QJLabel> getAllLabel(long labelLayer);
}

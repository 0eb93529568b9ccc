package com.quojin.android.map.layer;

import com.quojin.android.analysis.navi.QJNaviLineMarker;
import com.quojin.android.map.marker.QJLineMarker;
import java.util.ArrayList;

/**
 * Draws lines and routes over the map. A line stays where its floors stood when it was added, so add it after choosing
 * the displayed floors, and anew when they change.
 */
public final class JniLineLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniLineLayer() {}

    /** The one line layer of the view's map; 0 without a map. */
    public static native long getOrCreateLineLayer(long view);

    public static native void deleteLayer(long layer);

    /** Marks the marker as shown in the layer. The line only has to be other than 0. */
    public static native void setLineHandle(long line, long layer, QJLineMarker marker);

    /** Gives each marker the handles of its lines: one for each run on a floor and one for each change of floor. */
    public static native void addLines(long view, long layer, ArrayList<QJLineMarker> markers);

    /** The same for routes, whose progress JniNavi moves. */
    public static native void addNaviLines(long view, long layer, ArrayList<QJNaviLineMarker> markers);

    /** Deletes a line. A handle that is none of the layer's lines changes nothing. */
    public static native void removeLine(long layer, long line);

    /** The same as removeLine. */
    public static native void deleteLine(long layer, long line);

    public static native void removeAll(long layer);
}

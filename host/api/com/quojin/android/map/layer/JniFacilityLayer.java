package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJFacility;
import java.util.ArrayList;

/** The facilities of a floor. */
public final class JniFacilityLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniFacilityLayer() {}

    /** The floor's first facility layer, or 0. */
    public static native long getFacilityLayer(long view, int groupId);

    public static native ArrayList<QJFacility> getFacilityMarkers(long database, long facilityLayer);

    public static native int getCount(long layer);
}

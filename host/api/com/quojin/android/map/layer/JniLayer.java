package com.quojin.android.map.layer;

import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.marker.QJExternalModel;
import com.quojin.android.map.marker.QJFacility;
import com.quojin.android.map.marker.QJModel;
import java.util.ArrayList;

/** What all layers have in common, and looking up the features of the map. */
public final class JniLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniLayer() {}

    /** Also shows or hides each of the layer's features. */
    public static native void setVisible(long node, boolean visible);

    public static native boolean getVisible(long node);

    /** Only stored, as the node's selected flag. */
    public static native void setSelectable(long node, int selectable);

    public static native boolean getSelectable(long node);

    /** The factors along x, y and z; zeros for a null handle. */
    public static native float[] getCurrentNodeScale(long node);

    /** Sets those factors for each of the nodes. */
    public static native void scale(ArrayList<Long> nodes, double x, double y, double z);

    // Finding layers and features

    /** The floor's first extent layer, or 0. */
    public static native long getQJExtentLayer(long view, int groupId);

    /** The rooms of the floor's first model layer. */
    public static native ArrayList<QJModel> getModels(long view, long database, int groupId);

    /** The first room with this fid on any floor, or null. */
    public static native QJModel getModelWithFid(long view, long database, String fid);

    /** The first facility with this fid on the given floor, or null. */
    public static native QJFacility getQJFacilityWithFid(long view, long database, int groupId, String fid);

    /** The first external model with this fid on any floor, or null. */
    public static native QJExternalModel getExternalModelWithFid(long view, long database, String fid);

    /** The fids of the floor's external models that lie in the polygon or on its outline. */
    public static native ArrayList<String> getExternalModelIdsByZone(
            long database, int groupId, ArrayList<QJMapCoord> polygon);
}

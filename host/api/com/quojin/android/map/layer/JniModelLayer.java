package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJExternalModel;
import com.quojin.android.map.marker.QJModel;
import java.util.ArrayList;

/** The rooms and the external models of a floor. */
public final class JniModelLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniModelLayer() {}

    /** The floor's first model layer, or 0. */
    public static native long getQJModelLayer(long view, int groupId);

    public static native ArrayList<QJModel> getQJModels(long modelLayer, long database);

    public static native int getCount(long layer);

    /** Any value but 0 draws only the selected rooms; the others keep their outlines. */
    public static native void setRenderMode(long modelLayer, int selectedOnly);

    /** The floor's first external model layer, or 0. */
    public static native long getQJExternalModelLayer(long view, int groupId);

    /** Also those to which no theme has given a look. */
    public static native ArrayList<QJExternalModel> getQJExternalModels(long externalModelLayer, long database);

    public static native int getExternalModelCount(long layer);
}

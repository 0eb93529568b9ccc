package com.quojin.android.map;

import android.graphics.Bitmap;
import com.quojin.android.map.layer.QJFacilityLayer;
import com.quojin.android.map.layer.QJLabelLayer;
import com.quojin.android.map.layer.QJModelLayer;
import java.util.ArrayList;

/** The loaded map, its floors and the heat map. The rules of {@link JniView} hold. */
public final class JniScene {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniScene() {}

    public static native int getMapDataVersion(long database, int notZero);

    public static native QJMapInfo getQJMapInfo(long database);

    // Camera and settings

    /** In multiples of the scale at which the map fits the view. */
    public static native void setSceneScaleRange(long view, float min, float max);

    /** Fills and returns out with the scales themselves, not with multiples. */
    public static native float[] getSceneScaleRange(long view, float[] out);

    public static native QJMapStatus getQJMapStatues(long view);

    /** Who stays where they overlap: 0 labels, 1 facilities. */
    public static native void setMarkerAvoidancePriority(long view, int priority);

    // Floors

    /**
     * Makes these the displayed floors, but leaves moving and fading them to the caller. A negative space spreads them
     * over the screen.
     */
    public static native ArrayList<QJGroupStatus> getStatuesForGroups(
            long view, int[] groups, float space, int focusGroup);

    public static native ArrayList<QJFacilityLayer> getFacilityLayers(long view, int groupId);

    public static native ArrayList<QJLabelLayer> getTextLayers(long view, int groupId);

    public static native ArrayList<QJModelLayer> getModelLayers(long view, int groupId);

    /** Sets the node's translation, in scene units. */
    public static native void groupTranslate(long node, float x, float y, float z);

    public static native void alpha(long node, float alpha);

    // Heat map, in the order of use

    public static native long createHeatMap();

    public static native void addHeatMapBorder(long heatMap, long extentLayer);

    /** The width and height of the picture to draw. */
    public static native float[] calcuHeatMap(long notZero, long heatMap);

    /** The picture's first row lies at the least y. Show it with JniView.applyHeatMap. */
    public static native void createHeatMapTexture(long heatMap, long unused, Bitmap bitmap);

    public static native void realseHeatMap(long heatMap);
}

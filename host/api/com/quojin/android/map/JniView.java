package com.quojin.android.map;

import android.graphics.Bitmap;
import com.quojin.android.map.geometry.QJGeoCoord;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import java.util.ArrayList;

/**
 * The map view. Call it on the thread whose GL context is current.
 *
 * <p>Start with createView, setAllLoadFuc, initView, loadTheme and setViewPort, then render once per frame, and release
 * at the end. A camera change shows, and counts for picks and conversions, from the next frame; the camera's getters
 * give it at once. With a handle of 0 a native does nothing and gives 0, false or null.
 */
public final class JniView {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniView() {}

    // Life of a view

    /** Views with the same key share shader programs, so the key must stand for one GL context. */
    public static native long createView(long contextKey);

    /**
     * Lets the engine ask the painter of QJDevice for texts and pictures. Call it before initView: a compass made
     * before it stays empty, theme icons come with the next loadTheme, and labels only with the next initView.
     */
    public static native void setAllLoadFuc();

    /** The folder must end in '/'. */
    public static native void setImageResourcesDirectory(String folder);

    /** Starts log.txt afresh. The folder must end in '/'. */
    public static native void setLogDir(String folder);

    /**
     * Loads a map in place of the last one. Returns {scene, theme adaptor}, with a new adaptor if 0 was given, or {0,
     * 0} on failure. To change maps, pass the view's adaptor back: given 0, a view that has one gets a second, and as
     * release frees the view with one adaptor, the other leaks. A file cut short is not detected. The unused strings
     * must not be null.
     */
    public static native long[] initView(
            long view, long notZero, long themeAdaptor, String mapPath, String unused1, String unused2, int unused3);

    /** Looks for theme pictures beside this theme file, and styles nothing. The path of a folder changes nothing. */
    public static native void setThemeDirectory(long themeAdaptor, String themePath);

    /**
     * Styles the map that is loaded, over the theme before: what the theme does not name stays as it was. The model
     * folder is relative to the theme file's, and is empty or ends in '/'; null keeps the one given before, at first
     * the theme's own folder. False if the file is missing or broken; the map then keeps its styles.
     */
    public static native boolean loadTheme(long view, long themeAdaptor, String themePath, String modelFolder);

    /** In view points. The GL viewport is the caller's to set. */
    public static native void setViewPort(long view, float x, float y, float width, float height);

    public static native void setScalePointPixel(long view, float pixels);

    /** Counts from the next initView or fullScreen. */
    public static native void setDPI(long view, float dpi);

    /**
     * The map, a QJMap or null, is held until the view is released or another is registered. Any other object throws
     * an IllegalArgumentException and changes nothing.
     */
    public static native void registerCameraChangedCallback(long view, Object map);

    /**
     * Clears the colour and depth of the whole framebuffer, whatever the GL viewport, and draws the map if there is a
     * viewport. True for any view but 0, whether it drew or not.
     */
    public static native boolean render(long view);

    public static native void clearMap(long view);

    /** Does nothing unless it is given both. */
    public static native void release(long view, long themeAdaptor);

    // Camera. Setters take radians and getters give degrees, unless a name says otherwise.

    /** Pans by a drag. */
    public static native void translate(long view, QJScreenCoord from, QJScreenCoord to);

    public static native void translateWithChangedMapCoord(long view, QJMapCoord delta);

    public static native void translateTo(long view, QJMapCoord centre);

    public static native QJMapCoord getMapCenter(long view);

    public static native void zoom(long view, float factor);

    public static native void rotate(long view, float delta);

    public static native void incline(long view, float delta);

    public static native void setRotateAngle(long view, float angle);

    /** A right angle looks straight down. */
    public static native void setInclineAngle(long view, float angle);

    public static native float getRotateAngle(long view);

    public static native float getTiltAngle(long view);

    public static native void setTiltRange(long view, float minDegrees, float maxDegrees);

    /** Returns the camera, and the zoom range, to how the map starts. */
    public static native void fullScreen(long view);

    public static native void setProjection(long view, boolean perspective, float incline);

    /** Calls the camera listener now. */
    public static native void updateCameraInfo(long view);

    // Zoom. A ruler ratio is the n of a map scale 1:n. The range getters fill and return out, which needs two elements;
    // with a view of 0 they return it untouched.

    public static native void setZoomLevel(long view, float level);

    public static native float getZoomLevel(long view);

    public static native void setZoomLevelRange(long view, float minLevel, float maxLevel);

    public static native float[] getZoomLevelRange(long view, float[] out);

    public static native void setRulerRatio(long view, float ratio);

    public static native float getRulerRatio(long view);

    public static native void setRulerRatioRange(long view, float minRatio, float maxRatio);

    public static native float[] getRulerRatioRange(long view, float[] out);

    public static native float getScaleInLevel(long view, int level);

    /**
     * Looks straight down, and returns {x, y, factor}: the centre in view points and the zoom that would frame the
     * points.
     */
    public static native float[] setAdaptiveView(long view, ArrayList<QJMapCoord> points);

    /**
     * Frames the points that lie on displayed floors, and returns {x, y, scale}; zeros if there are none. A NaN angle
     * keeps the current one.
     */
    public static native double[] setFitView(
            long view, ArrayList<QJGeoCoord> points, double rotate, float incline, int margin);

    // Floors. focusGroup is an index into groups, negative for the middle (of two, the second); beyond the end it keeps
    // the index focused before, or takes the middle if that is beyond too. space is in map units.

    public static native void setMultiDisplay(long view, int[] groups, int focusGroup);

    public static native void setMultiDisplayWithSpace(long view, int[] groups, float space, int focusGroup);

    /** A floor without an alpha is opaque. */
    public static native void setMultiDisplayWithAlpha(long view, int[] groups, float[] alphas, int focusGroup);

    public static native void setMultiDisplayWithAlphaWithSpace(
            long view, int[] groups, float space, float[] alphas, int focusGroup);

    public static native int getFocusGroupID(long view);

    public static native QJMapExtent getMapExtent(long view);

    // Looks

    public static native void setBackgroundColor(long view, int argb);

    public static native void setSelected(long node, boolean selected);

    public static native boolean getSelected(long node);

    public static native void setVisible(long node, boolean visible);

    public static native boolean getVisible(long node);

    public static native void setRenderMode(long node, boolean selectedOnly);

    /** Colours the floor's slab and rooms. Call it again after giving the heat map a new picture. */
    public static native void applyHeatMap(long floor, long heatMap);

    public static native void enabledFrustumCull(long view, boolean enabled);

    /** Does nothing. */
    public static native void record();

    // Background, compass and watermark. Places and sizes are in view points, and names are those of built-in
    // pictures. A new viewport puts the compass back into the top left corner, and the watermark into the bottom right.

    /** Centres a copy of the picture behind the map, one pixel to a view point. */
    public static native void addBackgroundImage(long view, Bitmap bitmap);

    public static native void removeBackgroundImage(long view);

    /**
     * The second picture turns with the map. Either may be null: without a plate the needle shows alone, without a
     * needle the plate, and without both the compass is 0 by 0. A view keeps its first compass until it is released,
     * and returns that; no native removes or replaces it.
     */
    public static native long createCompass(long view, String plateImage, String compassImage);

    /** {width, height}, or empty for a handle of 0. */
    public static native int[] getCompassSize(long view, long compass);

    /** Moves its centre. */
    public static native void setCompassPosition(long compass, float x, float y);

    /**
     * A null or empty name gives the engine's own picture. False if the view has a watermark already: it keeps its
     * first until it is released, and no native removes or replaces it.
     */
    public static native boolean addWaterMarker(long view, String image);

    /** {width, height}, or empty without a watermark. */
    public static native int[] getWaterMartSize(long view);

    /** Moves its centre. */
    public static native void setWaterMartPosition(long view, float x, float y);

    /** Hides the watermark. */
    public static native void hiddenWaterMartPosition(long view);

    // Between screen pixels and the map

    /** The height above its floor, in map units, that a zType stands for. */
    public static native double getZValue(int zType);

    /** The map point on whichever floor lies under the screen point; (0, 0, 0) if none does. */
    public static native QJMapCoord toQJMapCoord(long view, int groupId, QJScreenCoord point);

    public static native QJScreenCoord toQJScreenCoord(long view, int groupId, int zType, QJMapCoord coord);

    public static native QJScreenCoord toQJScreenCoordByZValue(long view, int groupId, double z, QJMapCoord coord);

    /** Null if no room or slab lies there. */
    public static native QJPickMapCoordResult pickMapCoor(long view, float x, float y);

    /** The feature under a tap, such as a QJModel, or null. The database is that of JniSearch. */
    public static native Object pick(long view, long database, float x, float y);
}

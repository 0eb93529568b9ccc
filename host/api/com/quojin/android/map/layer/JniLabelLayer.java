package com.quojin.android.map.layer;

/**
 * The look of a floor's labels; {@link JniTextLayer#getLabelLayer} finds the layer. Neither setting changes how much
 * room a label claims against its neighbours.
 */
public final class JniLabelLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniLabelLayer() {}

    /** 0 shows the names; any other value the names in the second language, and nothing where there is none. */
    public static native void setLabelFiled(long labelLayer, int field);

    /** In view points. */
    public static native void setFontSize(long labelLayer, float size);
}

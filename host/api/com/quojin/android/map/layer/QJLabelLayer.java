package com.quojin.android.map.layer;

/** The labels of a floor. */
public class QJLabelLayer extends QJLayer {
    public QJLabelLayer(long handle) {
        super(handle);
    }
}

package com.quojin.android.map.layer;

/** The rooms of a floor. */
public class QJModelLayer extends QJLayer {
    public QJModelLayer(long handle) {
        super(handle);
    }
}

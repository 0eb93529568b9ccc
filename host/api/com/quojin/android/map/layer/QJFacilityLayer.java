package com.quojin.android.map.layer;

/** The facilities of a floor. */
public class QJFacilityLayer extends QJLayer {
    public QJFacilityLayer(long handle) {
        super(handle);
    }
}

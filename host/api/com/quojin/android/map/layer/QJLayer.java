package com.quojin.android.map.layer;

/** A layer of a floor. Its handle is valid until the view drops the map. */
public abstract class QJLayer {
    private final long handle;

    public QJLayer(long handle) {
        this.handle = handle;
    }

    public long getHandle() {
        return handle;
    }
}

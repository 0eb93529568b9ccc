package com.quojin.android.map.marker;

/** A room or shop. The height is in whole map units. */
public class QJModel extends QJNamedFeature {
    private int height;

    public QJModel(long handle, String fid, long type) {
        super(handle, fid, type);
    }

    public int getHeight() {
        return height;
    }

    public void setHeight(int height) {
        this.height = height;
    }
}

package com.quojin.android.map.marker;

/** An object of the map that looks like the glTF model its theme names. */
public class QJExternalModel extends QJNamedFeature {
    public QJExternalModel(long handle, String fid, long type) {
        super(handle, fid, type);
    }
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/** A glTF 2.0 model that the host puts on a floor. At scale 1, one unit of the model is one map unit. */
public class QJDynamicMarker extends QJMarker {
    private final String imagePath;
    private final QJMapCoord position;
    private float scale = 1;
    private float angle;

    public QJDynamicMarker(String modelPath, int groupId, QJMapCoord position) {
        imagePath = modelPath;
        this.position = position;
        setGroupId(groupId);
    }

    /** The path of the .gltf or .glb file. */
    public String getImagePath() {
        return imagePath;
    }

    public QJMapCoord getPosition() {
        return position;
    }

    public float getScale() {
        return scale;
    }

    public void setScale(float scale) {
        this.scale = scale;
    }

    /** In degrees, counter-clockwise. */
    public float getAngle() {
        return angle;
    }

    public void setAngle(float angle) {
        this.angle = angle;
    }
}

package com.quojin.android.map;

import com.quojin.android.map.geometry.QJMapCoord;

/**
 * The camera of a view. Its position is in map coordinates and its euler angles are {heading, incline, 0}, in degrees.
 * The heading is getRotateAngle with its sign turned: it grows as the map turns clockwise on the screen. An incline of
 * 90 looks straight down.
 */
public abstract class QJCameraInfo {
    public enum QJCameraType { QJCAMERA_PERSPECTIVE, QJCAMERA_ORTHO }

    private QJCameraType type;
    private QJMapCoord cameraPostion;
    private double[] cameraEulerAngle;
    private float aspectRatio;

    public QJCameraType getType() {
        return type;
    }

    public void setType(QJCameraType type) {
        this.type = type;
    }

    public QJMapCoord getCameraPostion() {
        return cameraPostion;
    }

    public void setCameraPostion(QJMapCoord cameraPostion) {
        this.cameraPostion = cameraPostion;
    }

    public double[] getCameraEulerAngle() {
        return cameraEulerAngle;
    }

    public void setCameraEulerAngle(double[] cameraEulerAngle) {
        this.cameraEulerAngle = cameraEulerAngle;
    }

    public float getAspectRatio() {
        return aspectRatio;
    }

    public void setAspectRatio(float aspectRatio) {
        this.aspectRatio = aspectRatio;
    }
}

package com.quojin.android.map;

/** A perspective camera. The field of view is vertical, in degrees. */
public class QJPerspectiveCameraInfo extends QJCameraInfo {
    private float cameraFov;
    private float zNear;
    private float zFar;

    public float getCameraFov() {
        return cameraFov;
    }

    public void setCameraFov(float cameraFov) {
        this.cameraFov = cameraFov;
    }

    public float getzNear() {
        return zNear;
    }

    public void setzNear(float zNear) {
        this.zNear = zNear;
    }

    public float getzFar() {
        return zFar;
    }

    public void setzFar(float zFar) {
        this.zFar = zFar;
    }
}

package com.quojin.android.map;

/**
 * A perspective camera. The field of view is vertical, in degrees. zNear and zFar, 0.1 and 100, are in the camera's own
 * units, not in map units, and do not change with the zoom.
 */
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

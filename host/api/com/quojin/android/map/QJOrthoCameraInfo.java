package com.quojin.android.map;

/**
 * An orthographic camera. Left and right are -1 and 1, bottom and top minus and plus the view's height over its width,
 * and zNear and zFar are -100 and 100: all are in the camera's own units, not in map units, and do not change with the
 * zoom.
 */
public class QJOrthoCameraInfo extends QJCameraInfo {
    private double left;
    private double right;
    private double bottom;
    private double top;
    private double zNear;
    private double zFar;

    public double getLeft() {
        return left;
    }

    public void setLeft(double left) {
        this.left = left;
    }

    public double getRight() {
        return right;
    }

    public void setRight(double right) {
        this.right = right;
    }

    public double getBottom() {
        return bottom;
    }

    public void setBottom(double bottom) {
        this.bottom = bottom;
    }

    public double getTop() {
        return top;
    }

    public void setTop(double top) {
        this.top = top;
    }

    public double getzNear() {
        return zNear;
    }

    public void setzNear(double zNear) {
        this.zNear = zNear;
    }

    public double getzFar() {
        return zFar;
    }

    public void setzFar(double zFar) {
        this.zFar = zFar;
    }
}

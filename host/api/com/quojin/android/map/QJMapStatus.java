package com.quojin.android.map;

/** Where the camera stands. The angles are in degrees. */
public class QJMapStatus {
    public float rotateAngle;
    public float tiltAngle;
    public int zoomLevel;
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/** The user's position and heading, drawn over all floors. One that a pick returns has the floor -1. */
public class QJLocationMarker extends QJPointMarker {
    private String staticImagePath;
    private String activeImagePath;
    private float offsetOfGround;
    private float angle;
    private int width;
    private int height;

    public QJLocationMarker() {}

    /** Takes the names of two built-in pictures: the dome, and the pointer over it, which may be null. */
    public QJLocationMarker(int groupId, QJMapCoord position, String staticImagePath, String activeImagePath) {
        setGroupId(groupId);
        setPosition(position);
        this.staticImagePath = staticImagePath;
        this.activeImagePath = activeImagePath;
    }

    public String getStaticImagePath() {
        return staticImagePath;
    }

    public String getActiveImagePath() {
        return activeImagePath;
    }

    /** The height above the floor, in map units. */
    public float getOffsetOfGround() {
        return offsetOfGround;
    }

    public void setOffsetOfGround(float offsetOfGround) {
        this.offsetOfGround = offsetOfGround;
    }

    /** The heading: degrees, anticlockwise from the map's y axis. */
    public float getAngle() {
        return angle;
    }

    public void setAngle(float angle) {
        this.angle = angle;
    }

    public int getW() {
        return width;
    }

    public int getH() {
        return height;
    }

    /** In view points; each is ignored unless positive. The pictures keep their proportions, so the height wins. */
    public void setSize(int width, int height) {
        this.width = width;
        this.height = height;
    }
}

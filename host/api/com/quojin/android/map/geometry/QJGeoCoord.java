package com.quojin.android.map.geometry;

/** A map point on a floor. */
public class QJGeoCoord {
    private final int groupId;
    private final QJMapCoord coord;

    public QJGeoCoord(int groupId, QJMapCoord coord) {
        this.groupId = groupId;
        this.coord = coord;
    }

    public int getGroupId() {
        return groupId;
    }

    public QJMapCoord getCoord() {
        return coord;
    }
}

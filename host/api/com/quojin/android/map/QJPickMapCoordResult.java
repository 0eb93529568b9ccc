package com.quojin.android.map;

import com.quojin.android.map.geometry.QJMapCoord;

/** The floor and the map point under a screen point. */
public class QJPickMapCoordResult {
    private final int groupId;
    private final QJMapCoord mapCoord;

    public QJPickMapCoordResult(int groupId, QJMapCoord mapCoord) {
        this.groupId = groupId;
        this.mapCoord = mapCoord;
    }

    public int getGroupId() {
        return groupId;
    }

    public QJMapCoord getMapCoord() {
        return mapCoord;
    }
}

package com.quojin.android.analysis.navi;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/** One floor's part of a route: a walk, or the single point at which a ride between floors begins or ends. */
public class QJNaviResult {
    private final int groupId;
    private final double length;
    private final ArrayList<QJMapCoord> pointList;

    public QJNaviResult(int groupId, double length, ArrayList<QJMapCoord> pointList) {
        this.groupId = groupId;
        this.length = length;
        this.pointList = pointList;
    }

    public int getGroupId() {
        return groupId;
    }

    /** In map units. */
    public double getLength() {
        return length;
    }

    public ArrayList<QJMapCoord> getPointList() {
        return pointList;
    }
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/** A stretch of a line on one floor. It joins the stretch before it; one without points makes a gap. */
public class QJSegment {
    private final int groupId;
    private final ArrayList<QJMapCoord> points;
    private int layerId;

    public QJSegment(int groupId, ArrayList<QJMapCoord> points) {
        this.groupId = groupId;
        this.points = points;
    }

    public int getGroupId() {
        return groupId;
    }

    /** Their z does not count. */
    public ArrayList<QJMapCoord> getPoints() {
        return points;
    }

    /** For the app's own use. */
    public int getLayerId() {
        return layerId;
    }

    public void setLayerId(int layerId) {
        this.layerId = layerId;
    }
}

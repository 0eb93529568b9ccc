package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/** A room or shop. The height is in whole map units. */
public class QJModel extends QJMarker {
    private final String fid;
    private final long type;
    private String name;
    private String ename;
    private int height;
    private QJMapCoord centerMapCoord;

    public QJModel(long handle, String fid, long type) {
        setHandle(handle);
        this.fid = fid;
        this.type = type;
    }

    public String getFid() {
        return fid;
    }

    public long getType() {
        return type;
    }

    public String getName() {
        return name;
    }

    public void setName(String name) {
        this.name = name;
    }

    public String getEname() {
        return ename;
    }

    public void setEname(String ename) {
        this.ename = ename;
    }

    public int getHeight() {
        return height;
    }

    public void setHeight(int height) {
        this.height = height;
    }

    public QJMapCoord getCenterMapCoord() {
        return centerMapCoord;
    }

    public void setCenterMapCoord(QJMapCoord centerMapCoord) {
        this.centerMapCoord = centerMapCoord;
    }
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/** What rooms and external models have in common. */
public abstract class QJNamedFeature extends QJMarker {
    private final String fid;
    private final long type;
    private String name;
    private String ename;
    private QJMapCoord centerMapCoord;

    QJNamedFeature(long handle, String fid, long type) {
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

    public QJMapCoord getCenterMapCoord() {
        return centerMapCoord;
    }

    public void setCenterMapCoord(QJMapCoord centerMapCoord) {
        this.centerMapCoord = centerMapCoord;
    }
}

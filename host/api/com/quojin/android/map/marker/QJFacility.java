package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/** A point of interest, such as a lift. Its names are null if the database does not know it. */
public class QJFacility extends QJMarker {
    private final int type;
    private final QJMapCoord position;
    private String name;
    private String ename;
    private String remark;

    public QJFacility(long handle, int type, QJMapCoord position) {
        setHandle(handle);
        this.type = type;
        this.position = position;
    }

    public int getType() {
        return type;
    }

    public QJMapCoord getPosition() {
        return position;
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

    public String getRemark() {
        return remark;
    }

    public void setRemark(String remark) {
        this.remark = remark;
    }
}

package com.quojin.android.map;

import java.util.ArrayList;

/** A floor, as the map file describes it. */
public class QJGroupInfo {
    private final int groupId;
    private String groupName;
    private String groupAlias;
    private String groupDesc;
    private float groupHeight;
    private ArrayList<QJLayerInfo> layers;

    public QJGroupInfo(int groupId) {
        this.groupId = groupId;
    }

    public int getGroupId() {
        return groupId;
    }

    public String getGroupName() {
        return groupName;
    }

    public void setGroupName(String groupName) {
        this.groupName = groupName;
    }

    public String getGroupAlias() {
        return groupAlias;
    }

    public void setGroupAlias(String groupAlias) {
        this.groupAlias = groupAlias;
    }

    public String getGroupDesc() {
        return groupDesc;
    }

    public void setGroupDesc(String groupDesc) {
        this.groupDesc = groupDesc;
    }

    public float getGroupHeight() {
        return groupHeight;
    }

    public void setGroupHeight(float groupHeight) {
        this.groupHeight = groupHeight;
    }

    public ArrayList<QJLayerInfo> getLayers() {
        return layers;
    }

    public void setLayers(ArrayList<QJLayerInfo> layers) {
        this.layers = layers;
    }
}

package com.quojin.android.map;

/** A layer, as the map file describes it. */
public class QJLayerInfo {
    private final int layerId;
    private final int type;
    private String name;
    private String alias;
    private String desc;
    private float offsetX;
    private float offsetY;
    private float height;
    private float rotateAngleX;
    private float rotateAngleY;
    private float rotateAngleZ;
    private float minScaleLevel;
    private float maxScaleLevel;
    private boolean visible;
    private boolean selectable;
    private boolean editable;

    public QJLayerInfo(int layerId, int type) {
        this.layerId = layerId;
        this.type = type;
    }

    public int getLayerId() {
        return layerId;
    }

    public int getType() {
        return type;
    }

    public String getName() {
        return name;
    }

    public void setName(String name) {
        this.name = name;
    }

    public String getAlias() {
        return alias;
    }

    public void setAlias(String alias) {
        this.alias = alias;
    }

    public String getDesc() {
        return desc;
    }

    public void setDesc(String desc) {
        this.desc = desc;
    }

    public float getOffsetX() {
        return offsetX;
    }

    public void setOffsetX(float offsetX) {
        this.offsetX = offsetX;
    }

    public float getOffsetY() {
        return offsetY;
    }

    public void setOffsetY(float offsetY) {
        this.offsetY = offsetY;
    }

    public float getHeight() {
        return height;
    }

    public void setHeight(float height) {
        this.height = height;
    }

    public float getRotateAngleX() {
        return rotateAngleX;
    }

    public void setRotateAngleX(float rotateAngleX) {
        this.rotateAngleX = rotateAngleX;
    }

    public float getRotateAngleY() {
        return rotateAngleY;
    }

    public void setRotateAngleY(float rotateAngleY) {
        this.rotateAngleY = rotateAngleY;
    }

    public float getRotateAngleZ() {
        return rotateAngleZ;
    }

    public void setRotateAngleZ(float rotateAngleZ) {
        this.rotateAngleZ = rotateAngleZ;
    }

    public float getMinScaleLevel() {
        return minScaleLevel;
    }

    public void setMinScaleLevel(float minScaleLevel) {
        this.minScaleLevel = minScaleLevel;
    }

    public float getMaxScaleLevel() {
        return maxScaleLevel;
    }

    public void setMaxScaleLevel(float maxScaleLevel) {
        this.maxScaleLevel = maxScaleLevel;
    }

    public boolean isVisible() {
        return visible;
    }

    public void setVisible(boolean visible) {
        this.visible = visible;
    }

    public boolean isSelectable() {
        return selectable;
    }

    public void setSelectable(boolean selectable) {
        this.selectable = selectable;
    }

    public boolean isEditable() {
        return editable;
    }

    public void setEditable(boolean editable) {
        this.editable = editable;
    }
}

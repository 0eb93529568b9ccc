package com.quojin.android.map.marker;

/** Anything on the map that stands for a node of the scene. Its handles are valid while that node lives. */
public abstract class QJMarker {
    private long handle;
    private long layerHandle;
    private int groupId;
    private boolean visible = true;
    private boolean selected;

    public long getHandle() {
        return handle;
    }

    public void setHandle(long handle) {
        this.handle = handle;
    }

    public long getLayerHandle() {
        return layerHandle;
    }

    public void setLayerHandle(long layerHandle) {
        this.layerHandle = layerHandle;
    }

    public int getGroupId() {
        return groupId;
    }

    public void setGroupId(int groupId) {
        this.groupId = groupId;
    }

    public boolean isVisible() {
        return visible;
    }

    public void setVisible(boolean visible) {
        this.visible = visible;
    }

    public boolean isSelected() {
        return selected;
    }

    public void setSelected(boolean selected) {
        this.selected = selected;
    }
}

package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;

/**
 * A marker that the host pins to one point. The engine reads it once, when it is added to a layer; later changes go
 * through {@link JniMarker}. A marker that a pick returns has only its handles and its floor.
 */
public abstract class QJPointMarker extends QJMarker {
    private QJMapCoord position;

    /** A marker without one is not added. z counts only for {@link QJOffsetMode#OWN_HEIGHT}. */
    public QJMapCoord getPosition() {
        return position;
    }

    public void setPosition(QJMapCoord position) {
        this.position = position;
    }
}

package com.quojin.android.map;

import com.quojin.android.map.geometry.QJMapCoord;

/** How a floor looks in a stack of floors. The position is in scene units. */
public class QJGroupStatus {
    public float alpha;
    public QJMapCoord position;
}

package com.quojin.android.analysis.navi;

/** A node of a route. */
public class QJNaviNode {
    /** Negative for a node that the query made, such as its start and end. */
    public int id;

    /** The x coordinate, in map units. */
    public double longitude;

    /** The y coordinate, in map units. */
    public double latitude;
}

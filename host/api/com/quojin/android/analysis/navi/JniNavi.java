package com.quojin.android.analysis.navi;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/**
 * Plans routes over one opened map file, and snaps positions onto its roads or onto a route. Calls on one map must not
 * overlap. A request that fails clears the last route, except NO_REQUEST, which keeps it, and TOO_CLOSE: after that
 * the getters give no route until getNaviResults gives the route before again, and then they all give it. A list is
 * never null.
 */
public final class JniNavi {
    // The answers of a route request

    /** A handle or a coordinate was null. */
    public static final int NO_REQUEST = -1;

    public static final int ROUTE_FOUND = 1;

    /** Start and end are on one floor and less than 0.1 apart. */
    public static final int TOO_CLOSE = 3;

    /**
     * Start and end lie on one slab, and no road can be reached from the start. Across floors or slabs, the answer is
     * NO_PATH instead; likewise for the end.
     */
    public static final int START_NOT_ATTACHED = 4;

    public static final int END_NOT_ATTACHED = 5;

    /**
     * The roads and lifts do not lead there. Across floors or slabs, also when an end reaches no road, or no lift of
     * the asked kind serves.
     */
    public static final int NO_PATH = 9;

    /** The point lies outside the outline of every slab of its floor, or its floor has no roads. */
    public static final int START_OUTSIDE = 11;

    public static final int END_OUTSIDE = 12;

    /**
     * No lifts that the priority admits join the slabs of start and end. On one slab, also when its roads do not lead
     * there and no lift leads out of it and back.
     */
    public static final int NOT_CONNECTED = 13;

    // Priorities: which ways between floors a route prefers or admits

    public static final int DEFAULT_PRIORITY = 0;
    public static final int ELEVATOR_FIRST = 1;
    public static final int ESCALATOR_FIRST = 2;
    public static final int STAIRS_FIRST = 3;
    public static final int ELEVATOR_ONLY = 4;
    public static final int ESCALATOR_ONLY = 5;
    public static final int STAIRS_ONLY = 6;
    public static final int ELEVATOR_AT_ANY_DISTANCE = 7;
    public static final int ESCALATOR_AT_ANY_DISTANCE = 8;
    public static final int STAIRS_AT_ANY_DISTANCE = 9;

    /** Only the map's lifts of type 4, which no other priority takes. */
    public static final int SPECIAL_ONLY = 10;

    // Road cost modes. Both give the same routes: road ranks do not change a route.

    public static final int BY_LENGTH = 1;
    public static final int BY_LENGTH_AND_RANK = 2;

    static {
        System.loadLibrary("QJKernel");
    }

    private JniNavi() {}

    /** Returns {controller, constraint}, or {0, 0} for a file without roads. */
    public static native long[] initDIJ(String mapPath);

    public static native void closeRC(long controller, long constraint);

    // Requests

    public static native int calcuRouteEx(long controller, int startGroupId, QJMapCoord start, int endGroupId,
            QJMapCoord end, int priority, int roadCostMode);

    /** The same; the route may stop at the door or wall of the room around its end, but keeps its whole length. */
    public static native int calcuMixRouteEx(long controller, int startGroupId, QJMapCoord start, int endGroupId,
            QJMapCoord end, int priority, int roadCostMode, boolean cutAtEndRoom);

    /**
     * Makes these legs the route, by ascending floor; of several on one floor, the last counts. Call getNaviResults
     * before the other getters.
     */
    public static native int calcuRouteByCoords(long controller, ArrayList<QJNaviResult> legs);

    // The last route

    /** The walks in order, with a one-point result on either side of each ride between them. */
    public static native ArrayList<QJNaviResult> getNaviResults(long controller);

    /** The floor of each result, so floors repeat. */
    public static native int[] getNaviGroups(long controller);

    /** -1 without a route. */
    public static native double getRouteLengthEx(long controller);

    /**
     * The length of the floor's first result: 0 for a floor that the route enters by lift, or never touches, and -1 for
     * a controller of 0.
     */
    public static native double getRouteLengthExByGroupId(long controller, int groupId);

    /** The nodes of the floor's first result. */
    public static native ArrayList<QJNaviNode> getNaviNodesExByGroupId(long controller, long constraint, int groupId);

    // Snapping. It is always current that is snapped; position is not read.

    /** The point on a nearby road, favouring roads along the movement since the last call; current if there is none. */
    public static native QJMapCoord pathConstraint(
            long constraint, int groupId, QJMapCoord position, QJMapCoord current);

    /** Returns {distance, segment index, x, y} of the route's nearest point; {0, 0, current} without a segment. */
    public static native double[] naviConstraint(
            long constraint, ArrayList<QJMapCoord> route, int groupId, QJMapCoord position, QJMapCoord current);

    // On the map. These belong on the view's GL thread.

    /** Replaces the layer's lines by the floor's roads: green for rank 3, yellow for rank 2 and red for the others. */
    public static native void showAllPath(long view, String mapPath, long lineLayer, int groupId);

    /**
     * Moves the progress point of one of a route marker's lines to the place nearest the location, or to that line's
     * end. The lines before it can be marked as walked too. A line that has not been drawn yet ignores this.
     */
    public static native void updateNaviLineByLocation(long[] lines, int groupId, QJMapCoord location, int currentIndex,
            boolean endEarlierLines, boolean moveToEnd);

    /** Shows the lines as walked. */
    public static native void finishNaviLine(long[] lines);
}

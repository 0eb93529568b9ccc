package com.quojin.android.analysis.search;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;
import java.util.HashMap;

/**
 * Queries over one opened map file. Calls with one handle must not overlap.
 *
 * <p>A list holds one map per feature: "ename", "name", "type" (Long), "eid" (Integer) and one more text, which is
 * "FID" for a model, "fid" for an external model and "remark" for a facility. The circle searches add "distance"
 * (Float) and come nearest first. A list is never null.
 */
public final class JniSearch {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniSearch() {}

    /** Returns the database, or 0. The unused strings must not be null. */
    public static native long initRC(String mapPath, String unused1, String unused2, int unused3);

    public static native void closeRC(long database);

    // Floors

    /** Empty for a floor that the map lacks. */
    public static native String queryGroupName(long database, int groupId);

    /** Whether routes can be planned on the floor. */
    public static native boolean queryNaviData(long database, int groupId);

    // Positions; null for a feature that has none

    public static native QJMapCoord getModelCoord(long database, int groupId, int eid);

    public static native QJMapCoord getExternalModelCoord(long database, int groupId, int eid);

    public static native QJMapCoord getFacilityCoord(long database, int groupId, int eid);

    // Models: the rooms

    public static native ArrayList<HashMap<String, Object>> getAllModel(long database, int groupId);

    public static native ArrayList<HashMap<String, Object>> analyzeModelByFid(long database, int groupId, String fid);

    public static native ArrayList<HashMap<String, Object>> analyzeModelType(long database, int groupId, long type);

    /** An ignoreCase of 1 ignores the case of a to z; an englishName other than 0 searches "ename". */
    public static native ArrayList<HashMap<String, Object>> analyzeModelByKeyword(
            long database, int groupId, String keyword, int ignoreCase, int englishName);

    /** The rooms with a wall closer than radius. The one around the centre then has distance 0. */
    public static native ArrayList<HashMap<String, Object>> analyzeModelByCircle(
            long database, int groupId, QJMapCoord centre, float radius);

    // External models

    public static native ArrayList<HashMap<String, Object>> getAllExternalModel(long database, int groupId);

    public static native ArrayList<HashMap<String, Object>> analyzeExternalModelByFID(
            long database, int groupId, String fid);

    public static native ArrayList<HashMap<String, Object>> analyzeExternalModelByType(
            long database, int groupId, long type);

    public static native ArrayList<HashMap<String, Object>> analyzeExternalModelByKeyword(
            long database, int groupId, String keyword);

    /** Gives the feature id under "remark", not "fid". */
    public static native ArrayList<HashMap<String, Object>> queryExternalModelInfoByPolygon(
            long database, int groupId, ArrayList<QJMapCoord> polygon);

    // Facilities

    public static native ArrayList<HashMap<String, Object>> getAllFacility(long database, int groupId);

    public static native ArrayList<HashMap<String, Object>> analyzeFacilityByType(
            long database, int groupId, long type);

    public static native ArrayList<HashMap<String, Object>> analyzeFacilityByCircle(
            long database, int groupId, QJMapCoord centre, float radius);
}

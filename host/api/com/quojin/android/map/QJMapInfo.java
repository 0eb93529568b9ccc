package com.quojin.android.map;

import java.util.ArrayList;

/** A map's origin, extent, first view and floors, the floors by ascending id. */
public class QJMapInfo {
    private double x;
    private double y;
    private double z;
    private double minX;
    private double minY;
    private double maxX;
    private double maxY;
    private double defCenX;
    private double defCenY;
    private double defCenZ;
    private int[] defGid;
    private float scale;
    private float[] scaleLevels;
    private ArrayList<QJGroupInfo> groups;

    public double getX() {
        return x;
    }

    public void setX(double x) {
        this.x = x;
    }

    public double getY() {
        return y;
    }

    public void setY(double y) {
        this.y = y;
    }

    public double getZ() {
        return z;
    }

    public void setZ(double z) {
        this.z = z;
    }

    public double getMinX() {
        return minX;
    }

    public void setMinX(double minX) {
        this.minX = minX;
    }

    public double getMinY() {
        return minY;
    }

    public void setMinY(double minY) {
        this.minY = minY;
    }

    public double getMaxX() {
        return maxX;
    }

    public void setMaxX(double maxX) {
        this.maxX = maxX;
    }

    public double getMaxY() {
        return maxY;
    }

    public void setMaxY(double maxY) {
        this.maxY = maxY;
    }

    public double getDefCenX() {
        return defCenX;
    }

    public void setDefCenX(double defCenX) {
        this.defCenX = defCenX;
    }

    public double getDefCenY() {
        return defCenY;
    }

    public void setDefCenY(double defCenY) {
        this.defCenY = defCenY;
    }

    public double getDefCenZ() {
        return defCenZ;
    }

    public void setDefCenZ(double defCenZ) {
        this.defCenZ = defCenZ;
    }

    public int[] getDefGid() {
        return defGid;
    }

    public void setDefGid(int[] defGid) {
        this.defGid = defGid;
    }

    public float getScale() {
        return scale;
    }

    public void setScale(float scale) {
        this.scale = scale;
    }

    public float[] getScaleLevels() {
        return scaleLevels;
    }

    public void setScaleLevels(float[] scaleLevels) {
        this.scaleLevels = scaleLevels;
    }

    public ArrayList<QJGroupInfo> getGroups() {
        return groups;
    }

    public void setGroups(ArrayList<QJGroupInfo> groups) {
        this.groups = groups;
    }
}

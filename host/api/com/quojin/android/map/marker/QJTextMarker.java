package com.quojin.android.map.marker;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;
import java.util.List;

/** A text on a floor, of one line or of several. */
public class QJTextMarker extends QJPointMarker {
    /** Sizes are in view points and colours ARGB. */
    public static class TextMarkerStyle {
        private float fontSize = 16;
        private int fillColor = 0xFF000000;
        private int strokeColor = 0xFFFFFFFF;
        private float strokeWidth = 1;

        /** Each line of a marker with n lines is drawn n times this high. */
        public float getFontSize() {
            return fontSize;
        }

        public void setFontSize(float fontSize) {
            this.fontSize = fontSize;
        }

        public int getFillColor() {
            return fillColor;
        }

        public void setFillColor(int fillColor) {
            this.fillColor = fillColor;
        }

        public int getStrokeColor() {
            return strokeColor;
        }

        public void setStrokeColor(int strokeColor) {
            this.strokeColor = strokeColor;
        }

        /** The engine does not apply it. */
        public float getStrokeWidth() {
            return strokeWidth;
        }

        public void setStrokeWidth(float strokeWidth) {
            this.strokeWidth = strokeWidth;
        }
    }

    private final TextMarkerStyle textStyle = new TextMarkerStyle();
    private String text;
    private ArrayList<String> lines;
    private QJOffsetMode offsetMode = QJOffsetMode.ABOVE_MODELS;

    public QJTextMarker() {}

    public QJTextMarker(QJMapCoord position, String text) {
        setPosition(position);
        this.text = text;
    }

    public QJTextMarker(QJMapCoord position, List<String> lines) {
        setPosition(position);
        this.lines = new ArrayList<>(lines);
    }

    public boolean getMulti() {
        return lines != null;
    }

    public String getText() {
        return text;
    }

    public ArrayList<String> getMultiText() {
        return lines;
    }

    public TextMarkerStyle getTextStyle() {
        return textStyle;
    }

    public int getQJTextMarkerOffsetModeValue() {
        return offsetMode.ordinal();
    }

    public void setOffsetMode(QJOffsetMode offsetMode) {
        this.offsetMode = offsetMode;
    }
}

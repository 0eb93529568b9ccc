package com.quojin.android.map.marker;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** A label of the map. The engine also makes one whenever it needs a text drawn or measured. */
public class QJLabel extends QJMarker {
    /** Sizes are in pixels and colours ARGB. The frame is the plate behind the text. */
    public static class LabelStyle {
        private float fontSize;
        private int fillColor;
        private int strokeColor;
        private float strokeWidth;
        private float frameSize;
        private int frameFillColor;
        private int frameStrokeColor;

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

        public float getStrokeWidth() {
            return strokeWidth;
        }

        public void setStrokeWidth(float strokeWidth) {
            this.strokeWidth = strokeWidth;
        }

        public float getFrameSize() {
            return frameSize;
        }

        public void setFrameSize(float frameSize) {
            this.frameSize = frameSize;
        }

        public int getFrameFillColor() {
            return frameFillColor;
        }

        public void setFrameFillColor(int frameFillColor) {
            this.frameFillColor = frameFillColor;
        }

        public int getFrameStrokeColor() {
            return frameStrokeColor;
        }

        public void setFrameStrokeColor(int frameStrokeColor) {
            this.frameStrokeColor = frameStrokeColor;
        }
    }

    private final LabelStyle labelStyle = new LabelStyle();
    private List<String> lines = Collections.emptyList();
    private String fid;
    private QJMapCoord position;

    public QJLabel() {}

    public QJLabel(long handle, String text) {
        setHandle(handle);
        setText(text);
    }

    public String getText() {
        return String.join("\n", lines);
    }

    public void setText(String text) {
        lines = Collections.singletonList(text);
    }

    public void setText(ArrayList<String> textLines) {
        lines = textLines;
    }

    public LabelStyle getLabelStyle() {
        return labelStyle;
    }

    public String getFid() {
        return fid;
    }

    public void setFid(String fid) {
        this.fid = fid;
    }

    public QJMapCoord getPosition() {
        return position;
    }

    public void setPosition(QJMapCoord position) {
        this.position = position;
    }

    public Bitmap draw() {
        return QJDevice.getPainter().drawText(lines, labelStyle, false);
    }

    public Bitmap drawMulti() {
        return draw();
    }

    public Bitmap drawTextFrameBitmap() {
        return QJDevice.getPainter().drawText(lines, labelStyle, true);
    }

    public Bitmap drawMultiTextFrameBitmap() {
        return drawTextFrameBitmap();
    }

    public int[] getTextSize() {
        return QJDevice.getPainter().measureText(lines, labelStyle.getFontSize());
    }
}

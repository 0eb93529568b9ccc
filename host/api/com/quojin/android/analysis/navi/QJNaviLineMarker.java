package com.quojin.android.analysis.navi;

import com.quojin.android.map.marker.QJLineMarker;
import java.util.ArrayList;

/** A route on the map. The line's style is that of the part ahead; the part that has been walked has its own. */
public class QJNaviLineMarker extends QJLineMarker {
    /** The floors on which one piece of the line starts and ends. If they differ, it is turned to face the camera. */
    public static class Across {
        public int start;
        public int end;

        public Across(int start, int end) {
            this.start = start;
            this.end = end;
        }
    }

    private final LineMarkerStyle walked;
    private final ArrayList<Across> acrosses = new ArrayList<>();

    /** Both parts take the smooth ratio of {@code ahead}. */
    public QJNaviLineMarker(LineMarkerStyle ahead, LineMarkerStyle walked) {
        super(ahead);
        this.walked = walked;
    }

    /**
     * One for each piece, in order. Every change of floor is a piece, and so is what lies between two of them, even a
     * single point. Before the first change and after the last, it takes two points to make a piece.
     */
    public ArrayList<Across> getAcrosss() {
        return acrosses;
    }

    public float getNaviLineWidth() {
        return walked.getLineWidth();
    }

    public int getNaviLineFillColor() {
        return walked.getFillColor();
    }

    public int getNaviLineMode() {
        return walked.getQJLineModeValue();
    }

    public int getNaviLineType() {
        return walked.getQJLineTypeValue();
    }

    public int getNaviDepthMode() {
        return walked.getDepthMode();
    }
}

package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviLineMarker;
import com.quojin.android.analysis.navi.QJNaviLineMarker.Across;
import com.quojin.android.map.JniView;
import com.quojin.android.map.callback.QJPainter;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.layer.JniLineLayer;
import com.quojin.android.map.marker.JniMarker;
import com.quojin.android.map.marker.QJLineMarker;
import com.quojin.android.map.marker.QJLineMarker.LineMarkerStyle;
import com.quojin.android.map.marker.QJSegment;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;

class LineLayerTest extends MapTestCase {
    private static final int AHEAD = 0xFF00FF;
    private static final int WALKED = 0x00FFFF;
    private static final int RIM = 0x4A82D2;
    private static final int OPAQUE = 0xFF000000;

    private final long layer = JniLineLayer.getOrCreateLineLayer(view);

    /** A point relative to the middle of the sample. */
    private static QJMapCoord at(double x, double y) {
        return new QJMapCoord(1.27e7 + x, 2.58e6 + y);
    }

    private static QJSegment segment(int floor, QJMapCoord... points) {
        return new QJSegment(floor, new ArrayList<>(List.of(points)));
    }

    private static LineMarkerStyle strip(int type, float width, int color) {
        LineMarkerStyle style = new LineMarkerStyle(LineMarkerStyle.STRIP, type, width, OPAQUE | color);
        style.setDepthMode(LineMarkerStyle.ON_TOP);
        return style;
    }

    private static QJLineMarker line(QJSegment... segments) {
        QJLineMarker marker = new QJLineMarker(strip(LineMarkerStyle.SOLID, 3, AHEAD));
        marker.getDrawSegments().addAll(List.of(segments));
        return marker;
    }

    private static QJNaviLineMarker route(QJSegment... segments) {
        QJNaviLineMarker marker =
                new QJNaviLineMarker(strip(LineMarkerStyle.SOLID, 3, AHEAD), strip(LineMarkerStyle.SOLID, 3, WALKED));
        marker.getDrawSegments().addAll(List.of(segments));
        return marker;
    }

    private long[] addLine(QJLineMarker marker) {
        JniLineLayer.addLines(view, layer, new ArrayList<>(List.of(marker)));
        return marker.getLineHandles();
    }

    /** Also draws it once. */
    private long[] addRoute(QJNaviLineMarker marker) {
        JniLineLayer.addNaviLines(view, layer, new ArrayList<>(List.of(marker)));
        map.render();
        return marker.getLineHandles();
    }

    private long count(int color) {
        return Arrays.stream(map.pixels()).filter(pixel -> (pixel & ~OPAQUE) == color).count();
    }

    @Test
    void aMarkerGetsOneLineForEachRunAndEachChangeOfFloor() {
        QJSegment first = segment(1, at(0, 0), at(10, 0));
        QJSegment second = segment(2, at(10, 0), at(10, 10));
        QJLineMarker joined = line(first, second);
        assertEquals(3, addLine(joined).length);
        assertEquals(1, joined.getHandle());
        assertEquals(layer, joined.getLayerHandle());

        assertEquals(2, addLine(line(first, segment(1), second)).length);
        assertEquals(2, addLine(line(first, segment(99, at(5, 5)), second)).length);
        for (QJLineMarker empty : List.of(line(), line(segment(1)), line(segment(99, at(0, 0), at(9, 9))))) {
            assertEquals(0, addLine(empty).length);
            assertEquals(0, empty.getHandle());
        }

        // A marker without a style is skipped, and those after it are still added.
        QJLineMarker unstyled = new QJLineMarker(null);
        unstyled.getDrawSegments().add(first);
        QJLineMarker styled = line(first);
        JniLineLayer.addLines(view, layer, new ArrayList<>(List.of(unstyled, styled)));
        assertArrayEquals(new long[] {0, 1}, new long[] {unstyled.getHandle(), styled.getHandle()});

        QJLineMarker byHand = line();
        JniLineLayer.setLineHandle(0, layer, byHand);
        assertEquals(0, byHand.getHandle());
        JniLineLayer.setLineHandle(42, layer, byHand);
        assertArrayEquals(new long[] {1, layer}, new long[] {byHand.getHandle(), byHand.getLayerHandle()});
    }

    @Test
    void linesShowUntilTheyAreRemovedAndStrangeHandlesChangeNothing() {
        map.lookDown();
        QJLineMarker hidden = line(segment(1, at(-40, 20), at(40, 20)));
        hidden.setVisible(false);
        addLine(hidden);
        assertEquals(0, count(AHEAD));

        long upper = addLine(line(segment(1, at(-40, 10), at(40, 10))))[0];
        long lower = addLine(line(segment(1, at(-40, -10), at(40, -10))))[0];
        JniLineLayer.removeLine(layer, 1);
        JniLineLayer.deleteLine(layer, layer);
        assertEquals(AHEAD, map.colorAt(1, at(0, 10)));

        JniLineLayer.removeLine(layer, upper);
        JniLineLayer.removeLine(layer, upper);
        assertNotEquals(AHEAD, map.colorAt(1, at(0, 10)));
        assertEquals(AHEAD, map.colorAt(1, at(0, -10)));
        JniLineLayer.deleteLine(layer, lower);
        assertEquals(0, count(AHEAD));

        addLine(line(segment(1, at(0, 0), at(9, 0))));
        JniLineLayer.removeAll(layer);
        assertEquals(0, count(AHEAD));
        addLine(line(segment(1, at(0, 0), at(9, 0))));
        JniLineLayer.deleteLayer(layer);
        assertEquals(0, count(AHEAD));
    }

    @Test
    void aDrawnLineTellsItsSmoothedCourse() {
        QJLineMarker marker = line(segment(1, at(0, 0), at(10, 0), at(10, 10)));
        marker.getLineStyle().setSmoothRatio(3);
        long line = addLine(marker)[0];
        map.render();

        List<QJMapCoord> course = JniMarker.getSmoothCoords(line);
        double[] headings = JniMarker.getSmoothAngle(line);
        assertEquals(course.size(), headings.length);
        assertEquals(7000, course.get(1).x - course.get(0).x, 0.1);
        assertEquals(270, headings[0], 0.01);
        assertEquals(0, JniMarker.getSmoothAngle(layer).length);
    }

    @Test
    void anOuterColorLineGetsItsPictureAndBlueRims() {
        JniView.setAllLoadFuc();
        QJDevice.setPainter(new QJPainter() {
            @Override
            public Bitmap drawBuiltInImage(String name) {
                return name.equals("clear") ? Bitmap.createBitmap(4, 4, Bitmap.Config.ARGB_8888) : null;
            }
        });
        map.lookDown();
        QJLineMarker marker = new QJLineMarker(strip(LineMarkerStyle.OUTER_COLOR, 20, AHEAD));
        marker.addSegment(segment(1, at(-40, 0), at(40, 0)));
        addLine(marker);
        assertEquals(0, count(AHEAD));

        marker.setTexturePath("clear");
        addLine(marker);
        assertEquals(4, (double) count(AHEAD) / count(RIM), 0.5);
    }

    @Test
    void onlyThePiecesThatTheListMarksAreTurnedIntoConnectors() {
        JniView.setMultiDisplayWithSpace(view, Sample.FLOORS, 20, 0);
        QJSegment[] ride = {segment(1, at(0, 0)), segment(2, at(0, 0)), segment(3, at(0, 0))};
        assertEquals(3, addRoute(route(ride)).length);
        assertEquals(0, count(AHEAD));

        QJNaviLineMarker marked = route(ride);
        marked.getAcrosss().addAll(Arrays.asList(null, new Across(2, 3), new Across(2, 3)));
        addRoute(marked);
        long upperHalf = count(AHEAD);
        assertTrue(upperHalf > 100);

        marked.getAcrosss().set(0, new Across(1, 2));
        addRoute(marked);
        assertTrue(count(AHEAD) > upperHalf * 1.5);
    }

    /** Four separate lines from x = -40 to 40, one above the other. */
    private long[] addFourLegs() {
        JniLineLayer.removeAll(layer);
        QJNaviLineMarker marker = route();
        for (int leg = 0; leg < 4; leg++) {
            marker.addSegment(segment(1, at(-40, leg * 8), at(40, leg * 8)));
            marker.addSegment(segment(1));
        }
        return addRoute(marker);
    }

    /** For each of the four legs, how many of its two halves show as walked. */
    private String progress() {
        BufferedImage frame = map.frame();
        StringBuilder progress = new StringBuilder();
        for (int leg = 0; leg < 4; leg++) {
            int halves = 0;
            for (double x : new double[] {-3, 3}) {
                QJScreenCoord point = map.onScreen(1, at(x, leg * 8));
                halves += (frame.getRGB((int) point.x, (int) point.y) & ~OPAQUE) == WALKED ? 1 : 0;
            }
            progress.append(halves);
        }
        return progress.toString();
    }

    private String progressAfter(long[] lines, int current, boolean endEarlier, boolean moveToEnd) {
        JniNavi.updateNaviLineByLocation(lines, 1, at(0, 0), current, endEarlier, moveToEnd);
        return progress();
    }

    @Test
    void theLocationMovesTheCurrentLineAndMayEndOthers() {
        map.lookDown();
        assertEquals("2210", progressAfter(addFourLegs(), 2, true, false));
        assertEquals("0010", progressAfter(addFourLegs(), 2, false, false));
        assertEquals("0200", progressAfter(addFourLegs(), 1, false, true));
        assertEquals("2222", progressAfter(addFourLegs(), 4, true, false));
        assertEquals("2222", progressAfter(addFourLegs(), -1, false, false));
        assertEquals("0000", progressAfter(addFourLegs(), -1, true, false));

        long[] lines = addFourLegs();
        long[] firstOnly = {lines[0]};
        assertEquals("0000", progressAfter(firstOnly, 1, true, true));
        assertEquals("0000", progressAfter(firstOnly, -1, false, true));
        assertEquals("1000", progressAfter(firstOnly, 0, true, false));

        lines[1] = 0;
        assertEquals("2000", progressAfter(lines, 2, true, false));
        JniNavi.finishNaviLine(lines);
        assertEquals("2022", progress());
    }

    @Test
    void showAllPathReplacesTheLayersLinesByTheFloorsRoads() {
        map.lookDown();
        int[] bare = map.pixels();
        addLine(line(segment(1, at(-40, 0), at(40, 0))));
        JniNavi.showAllPath(view, Sample.MAP, 0, 1);
        JniNavi.showAllPath(view, null, layer, 1);
        assertTrue(count(AHEAD) > 0);

        JniNavi.showAllPath(view, Sample.MAP, layer, 1);
        assertEquals(0, count(AHEAD));
        assertEquals(0xFF0000, map.colorAt(1, at(-33, 20)));

        JniNavi.showAllPath(view, Sample.MAP, layer, 99);
        assertArrayEquals(bare, map.pixels());
    }
}

package com.quojin.test;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviLineMarker;
import com.quojin.android.map.JniView;
import com.quojin.android.map.callback.QJPainter;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.layer.*;
import com.quojin.android.map.marker.*;
import com.quojin.android.map.marker.QJLineMarker.LineMarkerStyle;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntFunction;
import java.util.stream.IntStream;

/** The themed sample with a route planner, and with markers of every kind on its first floor. */
final class MarkedMap implements AutoCloseable {
    static final QJMapCoord START = new QJMapCoord(1.27e7 - 53, 2.58e6 + 3);
    static final QJMapCoord END = new QJMapCoord(1.27e7 + 30, 2.58e6 - 19);

    private static final LineMarkerStyle STYLE =
            new LineMarkerStyle(LineMarkerStyle.STRIP, LineMarkerStyle.SOLID, 1, -1);

    /** Paints everything as a square: under -Xcheck:jni, the JDK's font code prints warnings of its own. */
    private static final class SquarePainter implements QJPainter {
        private static final int SIZE = 8;

        @Override
        public Bitmap drawText(List<String> lines, QJLabel.LabelStyle style, boolean onPlate) {
            return Bitmaps.filled(SIZE, SIZE, 0);
        }

        @Override
        public int[] measureText(List<String> lines, float fontSize) {
            return new int[] {SIZE, SIZE};
        }

        @Override
        public Bitmap drawImage(String path) {
            return Bitmaps.filled(SIZE, SIZE, 0);
        }

        @Override
        public int[] measureImage(String path) {
            return new int[] {SIZE, SIZE};
        }

        @Override
        public Bitmap drawBuiltInImage(String name) {
            return Bitmaps.filled(SIZE, SIZE, 0);
        }

        @Override
        public int[] measureBuiltInImage(String name) {
            return new int[] {SIZE, SIZE};
        }
    }

    final OpenMap map = new OpenMap();
    final long view = map.view;
    final long controller;
    final long constraint;

    final ArrayList<QJImageMarker> images;
    final ArrayList<QJTextMarker> texts;
    final ArrayList<QJLocationMarker> locations;
    final ArrayList<QJPolygonMarker> polygons;
    final ArrayList<QJDynamicMarker> models;
    final ArrayList<QJLineMarker> lines;
    final ArrayList<QJNaviLineMarker> routes;
    final long lineLayer = JniLineLayer.getOrCreateLineLayer(view);

    /** Adds so many markers of each kind, each kind in one call. */
    MarkedMap(int count) {
        long[] planner = JniNavi.initDIJ(Sample.MAP);
        controller = planner[0];
        constraint = planner[1];
        QJDevice.setPainter(new SquarePainter());
        JniView.setAllLoadFuc();
        JniView.loadTheme(view, map.theme, Sample.THEME, "models/");

        images = listOf(count, i -> new QJImageMarker(spot(i), Bitmaps.filled(4, 4, i), "image " + i));
        texts = listOf(count, i -> new QJTextMarker(spot(i), "text " + i));
        locations = listOf(count, i -> new QJLocationMarker(1, spot(i), "dome", "pointer"));
        polygons = listOf(count, i -> new QJPolygonMarker(spot(i), 1, 8));
        models = listOf(count, i -> new QJDynamicMarker(Sample.path("theme/models/lantern.gltf"), 1, spot(i)));
        lines = listOf(count, i -> withSegment(new QJLineMarker(STYLE), i));
        routes = listOf(count, i -> withSegment(new QJNaviLineMarker(STYLE, STYLE), i));

        JniImageMarkerLayer.addImageMarkersWithImages(JniImageMarkerLayer.createImageMarkerLayer(view, 1), images);
        JniTextLayer.addTextMarkers(JniTextLayer.createTextLayer(view, 1), texts);
        JniLocationLayer.addLoactionMarkers(JniLocationLayer.createLoactionLayer(view), 0, locations);
        JniSurfaceLayer.addMarkers(JniSurfaceLayer.createLayer(view, 1), polygons);
        JniDynamicLayer.addDynamicMarkers(JniDynamicLayer.createDynamicLayer(view), 0, models);
        JniLineLayer.addLines(view, lineLayer, lines);
        JniLineLayer.addNaviLines(view, lineLayer, routes);
        map.render();
    }

    static <T> ArrayList<T> listOf(int count, IntFunction<T> element) {
        return new ArrayList<>(IntStream.range(0, count).mapToObj(element).toList());
    }

    /** A point of a spiral that winds out from the middle of the building. */
    static QJMapCoord spot(int index) {
        double radius = 5 + 0.03 * index;
        return new QJMapCoord(1.27e7 + radius * Math.cos(index), 2.58e6 + radius * Math.sin(index));
    }

    private static <T extends QJLineMarker> T withSegment(T line, int index) {
        line.addSegment(new QJSegment(1, listOf(2, i -> spot(index + i))));
        return line;
    }

    int planRoute() {
        return JniNavi.calcuRouteEx(controller, 1, START, 3, END, JniNavi.DEFAULT_PRIORITY, JniNavi.BY_LENGTH);
    }

    @Override
    public void close() {
        JniNavi.closeRC(controller, constraint);
        map.close();
        QJDevice.setPainter(QJPainter.NONE);
    }
}

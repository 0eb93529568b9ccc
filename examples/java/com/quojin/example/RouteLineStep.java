package com.quojin.example;

import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviLineMarker;
import com.quojin.android.analysis.navi.QJNaviLineMarker.Across;
import com.quojin.android.analysis.navi.QJNaviResult;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.layer.JniLineLayer;
import com.quojin.android.map.marker.QJLineMarker.LineMarkerStyle;
import com.quojin.android.map.marker.QJSegment;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Draws a route on its floors, stacked, as it looks to someone who has set out. Leaves the view as it found it. */
final class RouteLineStep {
    private static final int AHEAD_COLOR = 0xFF19A55A;
    private static final int WALKED_COLOR = 0xFF8D95A1;
    private static final float LINE_WIDTH = 26;
    private static final float CORNER_RADIUS = 2;
    private static final float INCLINE = (float) Math.toRadians(35);
    private static final float FLOOR_SPACING = 50;
    private static final float STACK_ZOOM = 0.78f;

    private RouteLineStep() {}

    static void run(MapView view, List<QJNaviResult> route) throws IOException {
        if (route.isEmpty()) {
            return;
        }
        int firstFloor = JniView.getFocusGroupID(view.handle);
        List<QJSegment> stays = staysOf(route);
        // First the floors, since a line is placed where they stand.
        stackFloors(view, stays);

        QJNaviLineMarker marker = markerOf(stays);
        long layer = JniLineLayer.getOrCreateLineLayer(view.handle);
        JniLineLayer.addNaviLines(view.handle, layer, new ArrayList<>(List.of(marker)));
        // A line takes no position before it has been drawn.
        JniView.render(view.handle);

        QJSegment first = stays.get(0);
        int reached = first.getPoints().size() / 2;
        QJMapCoord halfway = first.getPoints().get(reached);
        JniNavi.updateNaviLineByLocation(marker.getLineHandles(), first.getGroupId(), halfway, 0, true, false);
        RouteMarkers markers = new RouteMarkers(view, stays, reached);
        view.save("route.png", "the route, with the walked part in grey");

        markers.remove();
        JniLineLayer.deleteLayer(layer);
        JniView.setMultiDisplay(view.handle, new int[] {firstFloor}, 0);
        JniView.fullScreen(view.handle);
    }

    /** Joins the legs that follow each other on one floor. */
    private static List<QJSegment> staysOf(List<QJNaviResult> route) {
        List<QJSegment> stays = new ArrayList<>();
        QJSegment stay = null;
        for (QJNaviResult leg : route) {
            if (stay == null || stay.getGroupId() != leg.getGroupId()) {
                stay = new QJSegment(leg.getGroupId(), new ArrayList<>());
                stays.add(stay);
            }
            stay.getPoints().addAll(leg.getPointList());
        }
        return stays;
    }

    private static void stackFloors(MapView view, List<QJSegment> stays) {
        int[] floors = stays.stream().mapToInt(QJSegment::getGroupId).distinct().sorted().toArray();
        float[] opaque = new float[floors.length];
        Arrays.fill(opaque, 1);
        JniView.setInclineAngle(view.handle, INCLINE);
        JniView.setMultiDisplayWithAlphaWithSpace(view.handle, floors, FLOOR_SPACING, opaque, 0);
        JniView.zoom(view.handle, STACK_ZOOM);
        JniView.render(view.handle);

        // The lowest floor is in the middle of the screen; drag the middle of the stack there.
        QJMapCoord centre = JniView.getMapCenter(view.handle);
        QJScreenCoord bottom = JniView.toQJScreenCoordByZValue(view.handle, floors[0], 0, centre);
        QJScreenCoord top = JniView.toQJScreenCoordByZValue(view.handle, floors[floors.length - 1], 0, centre);
        JniView.translate(view.handle, new QJScreenCoord(bottom.x, (bottom.y + top.y) / 2), bottom);
    }

    private static QJNaviLineMarker markerOf(List<QJSegment> stays) {
        QJNaviLineMarker marker = new QJNaviLineMarker(styleOf(AHEAD_COLOR), styleOf(WALKED_COLOR));
        marker.setTexturePath("route-arrow.png");
        for (int i = 0; i < stays.size(); i++) {
            QJSegment stay = stays.get(i);
            boolean isLast = i == stays.size() - 1;
            marker.addSegment(stay);
            if (stay.getPoints().size() > 1 || (i > 0 && !isLast)) {
                marker.getAcrosss().add(new Across(stay.getGroupId(), stay.getGroupId()));
            }
            if (!isLast) {
                marker.getAcrosss().add(new Across(stay.getGroupId(), stays.get(i + 1).getGroupId()));
            }
        }
        return marker;
    }

    private static LineMarkerStyle styleOf(int color) {
        LineMarkerStyle style =
                new LineMarkerStyle(LineMarkerStyle.STRIP, LineMarkerStyle.OUTER_COLOR, LINE_WIDTH, color);
        style.setSmoothRatio(CORNER_RADIUS);
        style.setDepthMode(LineMarkerStyle.ON_TOP);
        return style;
    }
}

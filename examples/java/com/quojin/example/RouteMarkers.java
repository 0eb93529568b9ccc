package com.quojin.example;

import com.quojin.android.QJDevice;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.layer.JniImageMarkerLayer;
import com.quojin.android.map.layer.JniLocationLayer;
import com.quojin.android.map.marker.QJImageMarker;
import com.quojin.android.map.marker.QJLocationMarker;
import com.quojin.android.map.marker.QJOffsetMode;
import com.quojin.android.map.marker.QJSegment;
import java.util.ArrayList;
import java.util.List;

/** The pins at both ends of a route, and the walker on it. They show until they are removed. */
final class RouteMarkers {
    private static final int PIN_SIZE = 52;
    private static final int WALKER_SIZE = 44;

    private final MapView view;
    private final List<Long> pinLayers = new ArrayList<>();
    private final long locationLayer;

    /** Takes the route's stays on its floors, and which point of the first the walker has reached. */
    RouteMarkers(MapView view, List<QJSegment> stays, int reached) {
        this.view = view;
        QJSegment first = stays.get(0);
        QJSegment last = stays.get(stays.size() - 1);
        addPin(first, 0, "route-start.png");
        addPin(last, last.getPoints().size() - 1, "route-end.png");
        locationLayer = JniLocationLayer.createLoactionLayer(view.handle);
        addWalker(first, reached);
    }

    private void addPin(QJSegment stay, int point, String picture) {
        QJImageMarker pin = new QJImageMarker(
                stay.getPoints().get(point), QJDevice.getPainter().drawBuiltInImage(picture), picture);
        pin.setSize(PIN_SIZE, PIN_SIZE);
        pin.setOffsetMode(QJOffsetMode.ABOVE_FLOOR);
        pin.setAlwaysShows(true);
        long layer = JniImageMarkerLayer.createImageMarkerLayer(view.handle, stay.getGroupId());
        JniImageMarkerLayer.addImageMarkersWithImages(layer, new ArrayList<>(List.of(pin)));
        pinLayers.add(layer);
    }

    private void addWalker(QJSegment stay, int point) {
        List<QJMapCoord> points = stay.getPoints();
        QJMapCoord here = points.get(point);
        QJMapCoord next = points.get(Math.min(point + 1, points.size() - 1));
        QJLocationMarker walker =
                new QJLocationMarker(stay.getGroupId(), here, "location-dome.png", "location-pointer.png");
        walker.setAngle((float) Math.toDegrees(Math.atan2(here.x - next.x, next.y - here.y)));
        walker.setSize(WALKER_SIZE, WALKER_SIZE);
        JniLocationLayer.addLoactionMarkers(locationLayer, 0, new ArrayList<>(List.of(walker)));
    }

    void remove() {
        pinLayers.forEach(JniImageMarkerLayer::deleteLayer);
        JniLocationLayer.deleteLayer(locationLayer);
    }
}

package com.quojin.test;

import static com.quojin.test.MarkedMap.listOf;
import static com.quojin.test.MarkedMap.spot;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.analysis.navi.JniNavi;
import com.quojin.android.analysis.navi.QJNaviResult;
import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.JniScene;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJGeoCoord;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.layer.JniLayer;
import com.quojin.android.map.layer.JniLineLayer;
import com.quojin.android.map.layer.JniSurfaceLayer;
import com.quojin.android.map.layer.JniTextLayer;
import com.quojin.android.map.marker.*;
import com.quojin.android.utils.JniUtils;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.jupiter.api.Test;

/** A native that keeps a local reference for each element overflows a phone's table. Here -Xcheck:jni reports it. */
class LongListsTest {
    private static final int COUNT = 1000;

    private final ArrayList<QJMapCoord> ring = listOf(COUNT, i -> {
        double angle = 2 * Math.PI * i / COUNT;
        return new QJMapCoord(1.27e7 + 80 * Math.cos(angle), 2.58e6 + 80 * Math.sin(angle));
    });

    @Test
    void aWholeVisitWithListsOfAThousand() {
        try (MarkedMap marked = new MarkedMap(COUNT)) {
            for (var markers : List.of(marked.images, marked.texts, marked.locations, marked.polygons, marked.models)) {
                assertEquals(COUNT, markers.stream().mapToLong(QJMarker::getHandle).filter(h -> h != 0).count());
            }
            assertNotNull(marked.map.pickAt(1, spot(0)));
            addLongShapes(marked);
            search(marked.map.database);
            route(marked);
            moveCamera(marked.view);
            marked.map.render();
        }
    }

    private void addLongShapes(MarkedMap marked) {
        var polygon = new QJPolygonMarker(ring);
        JniSurfaceLayer.addMarkers(marked.polygons.get(0).getLayerHandle(), listOf(1, i -> polygon));
        assertTrue(JniMarker.polygonContain(polygon.getHandle(), spot(0)));

        var text = new QJTextMarker(spot(0), Collections.nCopies(COUNT, "a"));
        JniTextLayer.addTextMarkers(marked.texts.get(0).getLayerHandle(), listOf(1, i -> text));

        var line = new QJLineMarker(marked.lines.get(0).getLineStyle());
        line.addSegment(new QJSegment(1, ring));
        var segmented = new QJLineMarker(line.getLineStyle());
        marked.lines.forEach(other -> segmented.addSegment(other.getDrawSegments().get(0)));
        JniLineLayer.addLines(marked.view, marked.lineLayer, new ArrayList<>(List.of(line, segmented)));
        JniLayer.scale(listOf(COUNT, i -> marked.images.get(i).getHandle()), 1, 1, 1);
        marked.map.render();
        assertTrue(JniMarker.getSmoothCoords(line.getLineHandles()[0]).size() >= COUNT);

        var smoothed = new ArrayList<>(ring);
        JniUtils.makeBezierSmooth(smoothed, 3, 1);
        assertTrue(JniUtils.getPointAngles(smoothed).length >= COUNT - 1);
    }

    private void search(long database) {
        assertFalse(JniSearch.getAllModel(database, 1).isEmpty());
        assertEquals(1, JniSearch.queryExternalModelInfoByPolygon(database, 1, ring).size());
        assertEquals(1, JniLayer.getExternalModelIdsByZone(database, 1, ring).size());
    }

    private void route(MarkedMap marked) {
        assertEquals(JniNavi.ROUTE_FOUND, marked.planRoute());
        assertNotNull(JniNavi.naviConstraint(marked.constraint, ring, 1, spot(0), spot(0)));

        var legs = listOf(COUNT, i -> new QJNaviResult(1, 0, i == COUNT - 1 ? ring : listOf(2, j -> spot(i + j))));
        assertEquals(JniNavi.ROUTE_FOUND, JniNavi.calcuRouteByCoords(marked.controller, legs));
        assertEquals(COUNT, JniNavi.getNaviResults(marked.controller).get(0).getPointList().size());
    }

    private void moveCamera(long view) {
        assertNotNull(JniView.setAdaptiveView(view, ring));
        assertNotNull(JniView.setFitView(view, listOf(COUNT, i -> new QJGeoCoord(1, ring.get(i))), 0, 1, 10));
        int[] floors = Collections.nCopies(COUNT, 1).stream().mapToInt(i -> i).toArray();
        assertFalse(JniScene.getStatuesForGroups(view, floors, 10, 0).isEmpty());
    }
}

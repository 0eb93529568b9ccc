package com.quojin.test;

import static com.quojin.android.map.layer.JniSurfaceLayer.*;
import static com.quojin.android.map.marker.JniMarker.polygonContain;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.layer.JniGroup;
import com.quojin.android.map.marker.QJOffsetMode;
import com.quojin.android.map.marker.QJPolygonMarker;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

class SurfaceLayerTest extends MapTestCase {
    private static final int OPAQUE = 0xFF000000;
    private static final int GREEN = 0x00FF00;
    private static final int BLUE = 0x0000FF;

    private final long layer = createLayer(view, 1);
    private final QJMapCoord shop = map.centreOf(1, "Café Étoile");

    @BeforeEach
    void lookDown() {
        map.lookDown();
    }

    /** Relative to a spot on the shop's roof that its label leaves free. */
    private QJMapCoord at(double x, double y) {
        return new QJMapCoord(shop.x + x, shop.y + 6 + y);
    }

    private static QJPolygonMarker green(QJPolygonMarker marker) {
        marker.getPolygonStyle().setFill(OPAQUE | GREEN, 1);
        return marker;
    }

    private QJPolygonMarker greenSquare() {
        return green(new QJPolygonMarker(at(3, 3), at(-3, -3)));
    }

    private QJPolygonMarker add(QJPolygonMarker marker) {
        addMarkers(layer, new ArrayList<>(List.of(marker)));
        return marker;
    }

    @Test
    void eachShapeIsDrawnWhereItContainsPoints() {
        int[] before = map.pixels();
        var triangle = new QJPolygonMarker(new ArrayList<>(List.of(at(-8, -4), at(0, 9), at(8, -4))));
        var circle = new QJPolygonMarker(at(0, 0), 5, 32);
        var rectangle = new QJPolygonMarker(at(8, -2), at(-8, 2));
        for (QJPolygonMarker marker : List.of(triangle, circle, rectangle)) {
            add(green(marker));
            assertEquals(layer, marker.getLayerHandle());
            assertEquals(GREEN, map.colorAt(1, at(1, 1)));
            assertTrue(polygonContain(marker.getHandle(), at(1, 1)));
            assertNotEquals(GREEN, map.colorAt(1, at(5, 5)));
            assertFalse(polygonContain(marker.getHandle(), at(5, 5)));

            removeMarker(layer, marker.getHandle());
            assertArrayEquals(before, map.pixels());
        }
    }

    @Test
    void thePickResultOfAMarkNamesItsLayerAndFloor() {
        long mark = add(greenSquare()).getHandle();
        QJPolygonMarker picked = JniProbe.pickPolygon(mark);
        assertEquals(mark, picked.getHandle());
        assertEquals(layer, picked.getLayerHandle());
        assertEquals(1, picked.getGroupId());
    }

    @Test
    void aMarkContainsTheSamePointsAfterItsFloorHasMoved() {
        long mark = add(greenSquare()).getHandle();
        JniGroup.move(JniGroup.getQJGroup(view, 1), 20_000, 0, 0);
        assertTrue(polygonContain(mark, at(0, 0)));
        assertFalse(polygonContain(mark, at(-20, 0)));
        assertFalse(polygonContain(mark, null));
        assertFalse(polygonContain(layer, at(0, 0)));
    }

    @Test
    void theStylesAlphaWinsAndTheStrokeLiesOutside() {
        int roof = map.colorAt(1, at(0, 0));
        QJPolygonMarker marker = greenSquare();
        marker.getPolygonStyle().setFill(OPAQUE | GREEN, 0);
        marker.getPolygonStyle().setStroke(OPAQUE | BLUE, 4);
        add(marker);
        assertEquals(roof, map.colorAt(1, at(0, 0)));
        assertEquals(BLUE, map.colorAt(1, at(4, 0)));
    }

    @Test
    void theOffsetModeDecidesWhetherARoofHidesTheMark() {
        QJPolygonMarker marker = greenSquare();
        marker.setCustomHeightOffset(3.5f);
        for (QJOffsetMode mode : QJOffsetMode.values()) {
            marker.setOffsetMode(mode);
            add(marker);
            assertEquals(mode != QJOffsetMode.ABOVE_FLOOR, map.colorAt(1, at(0, 0)) == GREEN, mode.name());
            removeAll(layer);
        }
    }

    @Test
    void incompleteShapesAreSkippedAndTheRestIsAdded() {
        List<QJPolygonMarker> skipped = List.of(new QJPolygonMarker(Coords.points(0, 0, 1, 1)),
                new QJPolygonMarker(null), new QJPolygonMarker(null, 1, 8), new QJPolygonMarker(shop, 1, 65_537),
                new QJPolygonMarker(shop, Float.NaN, 8), new QJPolygonMarker(shop, null),
                new QJPolygonMarker(shop, at(1, 1)) {
                    @Override
                    public int getPolygonType() {
                        return 3;
                    }
                });
        QJPolygonMarker pointless = new QJPolygonMarker(shop, 1, -1);
        QJPolygonMarker hidden = greenSquare();
        hidden.setVisible(false);
        ArrayList<QJPolygonMarker> markers = new ArrayList<>(skipped);
        markers.addAll(Arrays.asList(null, pointless, hidden));

        int[] before = map.pixels();
        addMarkers(layer, markers);
        skipped.forEach(marker -> assertEquals(0, marker.getHandle()));
        assertNotEquals(0, pointless.getHandle());
        assertNotEquals(0, hidden.getHandle());
        assertArrayEquals(before, map.pixels());
    }

    @Test
    void eachLayerKeepsItsOwnMarks() {
        long other = createLayer(view, 1);
        assertNotEquals(layer, other);
        assertEquals(0, createLayer(view, 99));

        removeMarker(other, add(greenSquare()).getHandle());
        deleteLayer(other);
        assertEquals(GREEN, map.colorAt(1, at(0, 0)));
        deleteLayer(layer);
        assertNotEquals(GREEN, map.colorAt(1, at(0, 0)));
    }
}

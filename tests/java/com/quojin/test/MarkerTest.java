package com.quojin.test;

import static com.quojin.android.map.marker.JniMarker.*;
import static com.quojin.test.Coords.assertNear;
import static org.junit.jupiter.api.Assertions.*;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.layer.JniImageMarkerLayer;
import com.quojin.android.map.layer.JniLocationLayer;
import com.quojin.android.map.layer.JniTextLayer;
import com.quojin.android.map.marker.QJImageMarker;
import com.quojin.android.map.marker.QJLocationMarker;
import com.quojin.android.map.marker.QJMarker;
import com.quojin.android.map.marker.QJModel;
import com.quojin.android.map.marker.QJOffsetMode;
import com.quojin.android.map.marker.QJTextMarker;
import com.quojin.desktop.Java2DPainter;
import java.awt.Rectangle;
import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

class MarkerTest extends MapTestCase {
    private static final int MAGENTA = 0xFFFF00FF;
    private static final int CYAN = 0xFF00FFFF;
    private static final int LOCATION_BLUE = 0xFF1A73E8;
    private static final String DOME = "location-dome.png";
    private static final String POINTER = "location-pointer.png";
    private static final double ABOVE_MODELS = 4.2;

    /** In pixels: filtering blurs the edge of a picture. */
    private static final double TOLERANCE = 3;

    private final QJMapCoord here = JniView.getMapCenter(view);
    private final QJMapCoord there = new QJMapCoord(here.x - 40, here.y + 15);

    @BeforeEach
    void lookDown() {
        QJDevice.setPainter(new Java2DPainter(new File(Sample.path("pictures"))));
        JniView.setAllLoadFuc();
        JniView.setRotateAngle(view, 0);
        map.lookDown();
    }

    @Test
    void anImageMarkerIsAddedMovedRestyledPickedAndRemoved() {
        long layer = JniImageMarkerLayer.createImageMarkerLayer(view, 1);
        QJImageMarker marker = new QJImageMarker(here, bitmap(32, 16, MAGENTA), "magenta");
        marker.setSize(99, 20);
        JniImageMarkerLayer.addImageMarkersWithImages(layer, listOf(marker));
        long handle = marker.getHandle();
        assertEquals(layer, marker.getLayerHandle());
        assertStandsOn(here, ABOVE_MODELS, areaOf(MAGENTA));
        assertSize(40, 20, areaOf(MAGENTA));

        JniView.setProjection(view, true, 0.8f);
        updatePositionImageMarker(handle, there);
        updateHeightImageMarker(handle, 9);
        updateImageMarkerSize(handle, 99, 30);
        assertEquals(9, getImageMarkerHeight(handle));
        assertStandsOn(there, 9, areaOf(MAGENTA));
        assertSize(60, 30, areaOf(MAGENTA));

        updateImageForImageMarker(handle, Bitmap.createBitmap(8, 8, Bitmap.Config.RGB_565), 10, 10, "other format");
        assertSize(60, 30, areaOf(MAGENTA));
        updateImageForImageMarker(handle, bitmap(16, 32, CYAN), 20, 99, "cyan");
        assertSize(20, 40, areaOf(CYAN));
        assertPicked(marker, 1, areaOf(CYAN));

        JniImageMarkerLayer.removeImageMarker(layer, handle);
        assertNull(areaOf(CYAN));
        assertEquals(0, JniImageMarkerLayer.getCount(layer));
    }

    @Test
    void anImageMarkerTakesItsStyleAndState() {
        QJImageMarker flat = new QJImageMarker(new QJMapCoord(here.x, here.y, -2), bitmap(32, 16, MAGENTA), null);
        flat.getImageStyle().setRenderMode(QJImageMarker.RenderMode.FLAT);
        flat.getImageStyle().setAnchorMode(QJImageMarker.AnchorMode.CENTER);
        flat.setOffsetMode(QJOffsetMode.OWN_HEIGHT);
        flat.setAlwaysShows(true);
        flat.setSelected(true);
        QJImageMarker hidden = new QJImageMarker(there, bitmap(8, 8, CYAN), null);
        hidden.setVisible(false);
        long layer = JniImageMarkerLayer.createImageMarkerLayer(view, 1);
        JniImageMarkerLayer.addImageMarkersWithImages(layer, listOf(flat, hidden));

        assertEquals(-2, getImageMarkerHeight(flat.getHandle()));
        assertTrue(getSelected(flat.getHandle()));
        assertNull(areaOf(CYAN));
        assertSize(60, 30, areaOf(MAGENTA));
        updateImageMarkerPO(flat.getHandle(), there, 90);
        assertCentredOn(there, 0, areaOf(MAGENTA));
        assertSize(30, 60, areaOf(MAGENTA));
        updateAngleImageMarker(flat.getHandle(), 180);
        assertSize(60, 30, areaOf(MAGENTA));

        setAlwaysShow(flat.getHandle(), false);
        setVisible(hidden.getHandle(), true);
        assertNull(areaOf(MAGENTA), "it lies under the slab");
        assertNotNull(areaOf(CYAN));
    }

    @Test
    void markersThatCannotBeShownAreSkipped() {
        Bitmap recycled = bitmap(4, 4, CYAN);
        recycled.recycle();
        ArrayList<QJImageMarker> images = listOf(null, new QJImageMarker(null, bitmap(4, 4, CYAN), ""));
        for (Bitmap unusable :
                Arrays.asList(null, recycled, bitmap(0, 0, CYAN), Bitmap.createBitmap(4, 4, Bitmap.Config.RGB_565))) {
            images.add(new QJImageMarker(here, unusable, "name"));
        }
        images.add(new QJImageMarker(here, bitmap(4, 4, CYAN), "unstyled") {
            @Override
            public ImageMarkerStyle getImageStyle() {
                return null;
            }
        });
        QJImageMarker good = new QJImageMarker(here, bitmap(4, 4, CYAN), "name");
        images.add(good);
        long layer = JniImageMarkerLayer.createImageMarkerLayer(view, 1);
        JniImageMarkerLayer.addImageMarkersWithImages(layer, images);
        assertEquals(1, JniImageMarkerLayer.getCount(layer));
        assertNotEquals(0, good.getHandle());

        ArrayList<QJTextMarker> texts = listOf(new QJTextMarker(), new QJTextMarker(here, ""),
                new QJTextMarker(here, List.of()), new QJTextMarker(here, "unstyled") {
                    @Override
                    public TextMarkerStyle getTextStyle() {
                        return null;
                    }
                });
        JniTextLayer.addTextMarkers(JniTextLayer.createTextLayer(view, 1), texts);
        texts.forEach(text -> assertEquals(0, text.getHandle()));

        ArrayList<QJLocationMarker> locations = listOf(new QJLocationMarker(1, here, null, POINTER),
                new QJLocationMarker(1, null, DOME, POINTER), new QJLocationMarker(99, here, DOME, POINTER));
        JniLocationLayer.addLoactionMarkers(JniLocationLayer.createLoactionLayer(view), 0, locations);
        locations.forEach(location -> assertEquals(0, location.getHandle()));
        assertNull(areaOf(LOCATION_BLUE));
    }

    @Test
    void aTextMarkerIsAddedMovedRestyledPickedAndRemoved() {
        long layer = JniTextLayer.createTextLayer(view, 1);
        QJTextMarker marker = magenta(new QJTextMarker(here, "Meet here"));
        JniTextLayer.addTextMarkers(layer, listOf(marker));
        Rectangle small = areaOf(MAGENTA);
        assertEquals(map.onScreen(1, here).x, small.getCenterX(), TOLERANCE);

        setFontSize(marker.getHandle(), 32);
        assertEquals(2 * small.width, areaOf(MAGENTA).width, 2 * TOLERANCE);
        updateText(marker.getHandle(), "Meet");
        updatePositionTextMarker(marker.getHandle(), there);
        Rectangle changed = areaOf(MAGENTA);
        assertEquals(small.width, changed.width, small.width / 4.0);
        assertEquals(map.onScreen(1, there).x, changed.getCenterX(), 2 * TOLERANCE);
        assertPicked(marker, 1, changed);

        JniTextLayer.removeTextMarker(layer, marker.getHandle());
        assertNull(areaOf(MAGENTA));

        JniTextLayer.addTextMarkers(layer, listOf(magenta(new QJTextMarker(here, List.of("Meet", "Meet")))));
        assertEquals(changed.width, areaOf(MAGENTA).width, changed.width / 4.0, "two lines double the font size");
        JniTextLayer.removeAllTextMarkers(layer);
        assertNull(areaOf(MAGENTA));
        JniTextLayer.deleteTextLayer(layer);
        map.render();
    }

    @Test
    void aLocationMarkerIsAddedMovedTurnedPickedAndRemoved() {
        JniView.setProjection(view, true, 1.2f);
        long layer = JniLocationLayer.createLoactionLayer(view);
        QJLocationMarker marker = new QJLocationMarker(1, here, DOME, POINTER);
        marker.setSize(0, 40);
        marker.setOffsetOfGround(5);
        JniLocationLayer.addLoactionMarkers(layer, 0, listOf(marker));
        long handle = marker.getHandle();
        assertCentredOn(here, 5, areaOf(LOCATION_BLUE));
        assertPicked(marker, -1, areaOf(LOCATION_BLUE));

        updatePositionLocationMarker(handle, 1, 0, new QJMapCoord(there.x, there.y, 70), 2);
        updatePositionLocationMarker(handle, 99, 0, here, 0);
        assertCentredOn(there, 2, areaOf(LOCATION_BLUE));
        assertPicked(marker, -1, areaOf(LOCATION_BLUE));

        updateOrientationLocationMarker(handle, 90);
        int[] turned = map.pixels();
        updateOPLocationMarker(handle, 1, 0, 0, there, 2);
        assertFalse(Arrays.equals(turned, map.pixels()));
        updateOPLocationMarker(handle, 1, 0, 90, there, 2);
        assertArrayEquals(turned, map.pixels());

        JniLocationLayer.removeMarker(layer, handle);
        assertNull(areaOf(LOCATION_BLUE));
        JniLocationLayer.addLoactionMarkers(layer, 0, listOf(marker));
        JniLocationLayer.removeAll(layer);
        assertNull(areaOf(LOCATION_BLUE));

        assertEquals(layer, JniLocationLayer.createLoactionLayer(view));
        JniLocationLayer.addLoactionMarkers(layer, 0, listOf(marker));
        JniLocationLayer.deleteLayer(layer);
        assertNull(areaOf(LOCATION_BLUE));
        JniLocationLayer.addLoactionMarkers(JniLocationLayer.createLoactionLayer(view), 0, listOf(marker));
        assertNotNull(areaOf(LOCATION_BLUE));
    }

    @Test
    void layersKeepToTheirOwnMarkers() {
        long first = JniImageMarkerLayer.createImageMarkerLayer(view, 1);
        long second = JniImageMarkerLayer.createImageMarkerLayer(view, 1);
        assertEquals(first, JniImageMarkerLayer.getOrCreateImageMarkerLayer(view, 1));
        assertEquals(0, JniImageMarkerLayer.createImageMarkerLayer(view, 99));
        QJImageMarker marker = new QJImageMarker(here, bitmap(8, 8, CYAN), "");
        JniImageMarkerLayer.addImageMarkersWithImages(second, listOf(marker));

        JniImageMarkerLayer.removeImageMarker(first, marker.getHandle());
        JniTextLayer.removeAllTextMarkers(second);
        setFontSize(marker.getHandle(), 5);
        updateText(marker.getHandle(), "no text marker");
        JniImageMarkerLayer.deleteLayer(first);
        assertSize(30, 30, areaOf(CYAN));
        assertEquals(second, JniImageMarkerLayer.getOrCreateImageMarkerLayer(view, 1));

        JniImageMarkerLayer.removeAll(second);
        JniImageMarkerLayer.removeImageMarker(second, marker.getHandle());
        assertNull(areaOf(CYAN));
    }

    @Test
    void aRoomIsColouredFlaggedAndFoundByItsHandle() {
        QJMapCoord centre = map.centreOf(1, "Harvest");
        QJMapCoord spot = new QJMapCoord(centre.x, centre.y + 20);
        QJModel room = (QJModel) map.pickAt(1, spot);
        long handle = room.getHandle();
        int before = map.colorAt(1, spot);
        setQJModelColor(handle, MAGENTA);
        assertEquals(MAGENTA, getQJModelColor(handle));
        assertNotEquals(before, map.colorAt(1, spot));

        setMasked(handle, true);
        assertTrue(getMasked(handle) && !getHighlight(handle));
        setHighlight(handle, true);
        setMasked(handle, false);
        assertTrue(!getMasked(handle) && getHighlight(handle));

        QJModel found = getModelByHandle(map.database, handle);
        assertEquals(room.getFid(), found.getFid());
        assertEquals(room.getName(), found.getName());
        assertNear(centre, found.getCenterMapCoord(), 0);
        assertEquals(0, found.getLayerHandle());
        assertNull(getModelByHandle(0, handle));
    }

    @SafeVarargs
    private static <T> ArrayList<T> listOf(T... markers) {
        ArrayList<T> list = new ArrayList<>();
        for (T marker : markers) {
            list.add(marker);
        }
        return list;
    }

    private static Bitmap bitmap(int width, int height, int argb) {
        Bitmap bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
        for (int i = 0; i < width * height; i++) {
            bitmap.setPixel(i % width, i / width, argb);
        }
        return bitmap;
    }

    private static QJTextMarker magenta(QJTextMarker marker) {
        marker.getTextStyle().setFillColor(MAGENTA);
        marker.getTextStyle().setStrokeColor(MAGENTA);
        return marker;
    }

    /** The box around the pixels of this colour in a new frame; null if there are none. */
    private Rectangle areaOf(int argb) {
        int[] pixels = map.pixels();
        Rectangle area = null;
        for (int i = 0; i < pixels.length; i++) {
            if (pixels[i] == argb) {
                Rectangle pixel = new Rectangle(i % OpenMap.WIDTH, i / OpenMap.WIDTH, 1, 1);
                area = area == null ? pixel : area.union(pixel);
            }
        }
        return area;
    }

    /** Takes the size in screen points. */
    private static void assertSize(int width, int height, Rectangle area) {
        assertEquals(width * OpenMap.DENSITY, area.width, TOLERANCE);
        assertEquals(height * OpenMap.DENSITY, area.height, TOLERANCE);
    }

    private void assertStandsOn(QJMapCoord point, double height, Rectangle area) {
        assertShownAt(point, height, area.getCenterX(), area.getMaxY());
    }

    private void assertCentredOn(QJMapCoord point, double height, Rectangle area) {
        assertShownAt(point, height, area.getCenterX(), area.getCenterY());
    }

    private void assertShownAt(QJMapCoord point, double height, double x, double y) {
        QJScreenCoord expected = JniView.toQJScreenCoordByZValue(view, 1, height, point);
        assertEquals(expected.x, x, TOLERANCE);
        assertEquals(expected.y, y, TOLERANCE);
    }

    private void assertPicked(QJMarker marker, int groupId, Rectangle area) {
        Object picked = JniView.pick(view, map.database, (float) area.getCenterX(), (float) area.getCenterY());
        QJMarker found = assertInstanceOf(marker.getClass(), picked);
        assertEquals(marker.getHandle(), found.getHandle());
        assertEquals(marker.getLayerHandle(), found.getLayerHandle());
        assertEquals(groupId, found.getGroupId());
    }
}

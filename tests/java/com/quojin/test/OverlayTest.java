package com.quojin.test;

import static com.quojin.android.map.JniView.addBackgroundImage;
import static com.quojin.android.map.JniView.addWaterMarker;
import static com.quojin.android.map.JniView.createCompass;
import static com.quojin.android.map.JniView.getCompassSize;
import static com.quojin.android.map.JniView.getWaterMartSize;
import static com.quojin.android.map.JniView.hiddenWaterMartPosition;
import static com.quojin.android.map.JniView.pick;
import static com.quojin.android.map.JniView.removeBackgroundImage;
import static com.quojin.android.map.JniView.setCompassPosition;
import static com.quojin.android.map.JniView.setWaterMartPosition;
import static com.quojin.test.OpenMap.DENSITY;
import static com.quojin.test.OpenMap.HEIGHT;
import static com.quojin.test.OpenMap.WIDTH;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.android.map.QJCompass;
import com.quojin.desktop.Java2DPainter;
import java.awt.Rectangle;
import java.io.File;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

class OverlayTest extends MapTestCase {
    private static final String PLATE = "compass-plate.png";
    private static final String NEEDLE = "compass-needle.png";

    private int[] bare;

    @BeforeEach
    void installPainter() {
        QJDevice.setPainter(new Java2DPainter(new File(Sample.path("pictures"))));
        JniView.setAllLoadFuc();
        bare = map.pixels();
    }

    /** The box around the pixels that differ from the map without overlays; empty if none does. */
    private Rectangle changedArea() {
        int[] pixels = map.pixels();
        Rectangle area = new Rectangle(-1, -1);
        for (int i = 0; i < pixels.length; i++) {
            if (pixels[i] != bare[i]) {
                area.add(new Rectangle(i % WIDTH, i / WIDTH, 1, 1));
            }
        }
        return area;
    }

    private void assertChangedInTheMiddle(double tolerance) {
        Rectangle area = changedArea();
        assertEquals(WIDTH / 2.0, area.getCenterX(), tolerance);
        assertEquals(HEIGHT / 2.0, area.getCenterY(), tolerance);
    }

    @Test
    void theOneCompassShowsItsNeedleAndIsPickedBeforeTheMap() {
        JniView.setRotateAngle(view, 0);
        bare = map.pixels();
        long compass = createCompass(view, PLATE, NEEDLE);
        assertEquals(compass, createCompass(view, "", ""));
        assertArrayEquals(new int[] {32, 32}, getCompassSize(view, compass));
        assertArrayEquals(new int[0], getCompassSize(0, compass));
        assertTrue(new Rectangle(WIDTH / 4, HEIGHT / 4).contains(changedArea()));
        assertFalse(pick(view, map.database, WIDTH / 2, HEIGHT / 2) instanceof QJCompass);

        setCompassPosition(compass, WIDTH / 2 / DENSITY, HEIGHT / 2 / DENSITY);
        assertChangedInTheMiddle(1);
        assertEquals(0xFFDD4438, map.frame().getRGB(WIDTH / 2, HEIGHT / 2 - 10), "the needle's north end");
        assertEquals(compass, ((QJCompass) pick(view, map.database, WIDTH / 2 + 63 * DENSITY, HEIGHT / 2)).getHandle());
        assertFalse(pick(view, map.database, WIDTH / 2 + 65 * DENSITY, HEIGHT / 2) instanceof QJCompass);
    }

    @Test
    void theOneWatermarkIsMovedAndHidden() {
        assertArrayEquals(new int[0], getWaterMartSize(view));
        assertTrue(addWaterMarker(view, ""));
        assertFalse(addWaterMarker(view, PLATE));
        assertArrayEquals(new int[] {80, 16}, getWaterMartSize(view));
        assertTrue(new Rectangle(WIDTH / 2, HEIGHT * 3 / 4, WIDTH / 2, HEIGHT / 4).contains(changedArea()));

        setWaterMartPosition(view, WIDTH / 2 / DENSITY, HEIGHT / 2 / DENSITY);
        assertChangedInTheMiddle(10);
        hiddenWaterMartPosition(view);
        assertTrue(changedArea().isEmpty());
    }

    @Test
    void theBackgroundOutlastsAnUnusableBitmap() {
        addBackgroundImage(view, Bitmaps.filled(300, 200, 0x2040C0));
        addBackgroundImage(view, Bitmap.createBitmap(8, 8, Bitmap.Config.RGB_565));
        addBackgroundImage(view, null);
        assertEquals(new Rectangle(20, 40, 600, 400), changedArea());
        assertEquals(0xFF2040C0, map.frame().getRGB(30, 50));

        removeBackgroundImage(view);
        assertTrue(changedArea().isEmpty());
    }
}

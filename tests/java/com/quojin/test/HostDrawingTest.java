package com.quojin.test;

import static org.junit.jupiter.api.Assertions.*;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.android.map.callback.QJPainter;
import com.quojin.desktop.Java2DPainter;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.function.Supplier;
import javax.imageio.ImageIO;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

class HostDrawingTest {
    private static final int[] UNTOUCHED = {-1, -1};

    // The red channel of the index colours.
    private static final int FILL = 0;
    private static final int STROKE = 63;
    private static final int PLATE = 191;
    private static final int PLATE_STROKE = 255;

    @TempDir Path folder;

    @BeforeEach
    void install() {
        JniView.setAllLoadFuc();
        QJDevice.setPainter(new Java2DPainter(folder.resolve("built-in").toFile()));
    }

    private static int[] ask(String request, String... lines) {
        return JniProbe.askHost(request, new ArrayList<>(List.of(lines)));
    }

    /** What the engine gets when the host's bitmap comes from {@code source}. */
    private static int[] take(Supplier<Bitmap> source) {
        QJDevice.setPainter(new QJPainter() {
            @Override
            public Bitmap drawImage(String path) {
                return source.get();
            }
        });
        return ask("drawMarker", "any");
    }

    /** The index colours that fill a good number of opaque pixels. */
    private static List<Integer> indicesIn(int[] answer) {
        List<Integer> reds =
                Arrays.stream(answer).skip(2).filter(p -> p >>> 24 == 0xFF).mapToObj(p -> p >> 16 & 0xFF).toList();
        return List.of(FILL, STROKE, PLATE, PLATE_STROKE)
                .stream()
                .filter(i -> Collections.frequency(reds, i) > 100)
                .toList();
    }

    @Test
    void textsComeInIndexColoursAndAtTheMeasuredSize() {
        for (String[] lines : new String[][] {{"Café Étoile"}, {"Café Étoile", "", "Самовар"}}) {
            int[] plain = ask("draw", lines);
            int[] onPlate = ask("drawTextFrameBitmap", lines);
            assertArrayEquals(ask("getTextSize", lines), Arrays.copyOf(plain, 2));
            assertArrayEquals(ask("getTextSize", lines), Arrays.copyOf(onPlate, 2));
            assertEquals(List.of(FILL, STROKE), indicesIn(plain));
            assertEquals(List.of(FILL, STROKE, PLATE, PLATE_STROKE), indicesIn(onPlate));
        }
        assertTrue(ask("getTextSize", Collections.nCopies(1000, "a").toArray(String[] ::new))[1] > 32_000);
    }

    @Test
    void picturesComeFromTheirFolders() throws IOException {
        BufferedImage image = new BufferedImage(2, 1, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, 0x80112233);
        image.setRGB(1, 0, 0xFF445566);
        assertTrue(folder.resolve("built-in").toFile().mkdir());
        ImageIO.write(image, "png", folder.resolve("marker.png").toFile());
        ImageIO.write(image.getSubimage(1, 0, 1, 1), "png", folder.resolve("built-in/compass.png").toFile());
        JniView.setImageResourcesDirectory(folder + "/");

        assertArrayEquals(new int[] {2, 1, 0x80112233, 0xFF445566}, ask("drawMarker", "marker.png"));
        assertArrayEquals(new int[] {2, 1}, ask("getImageSize", "marker.png"));
        assertArrayEquals(new int[] {1, 1, 0xFF445566}, ask("drawSDKMarker", "compass.png"));
        assertArrayEquals(new int[] {1, 1}, ask("getSDKImageSize", "compass.png"));
        assertArrayEquals(UNTOUCHED, ask("drawMarker", "compass.png"));
    }

    @Test
    void rowsAreCopiedByStride() {
        Bitmap padded = Bitmap.createPaddedBitmap(2, 2, Bitmap.Config.ARGB_8888, 12);
        for (int i = 0; i < 4; i++) {
            padded.setPixel(i % 2, i / 2, i + 1);
        }
        assertArrayEquals(new int[] {2, 2, 1, 2, 3, 4}, take(() -> padded));
    }

    @Test
    void unusableBitmapsGiveTheirSizeButNoPixels() {
        Bitmap recycled = Bitmap.createBitmap(3, 2, Bitmap.Config.ARGB_8888);
        recycled.recycle();
        assertArrayEquals(new int[] {3, 2}, take(() -> recycled));
        assertArrayEquals(new int[] {3, 2}, take(() -> Bitmap.createBitmap(3, 2, Bitmap.Config.RGB_565)));
        assertArrayEquals(new int[] {0, 0}, take(() -> Bitmap.createBitmap(0, 0, Bitmap.Config.ARGB_8888)));
    }

    @Test
    void aThrowingPainterOrAShortSizeWritesNothing() {
        assertArrayEquals(UNTOUCHED, take(() -> { throw new IllegalStateException("expected by the test"); }));
        QJDevice.setPainter(new QJPainter() {
            @Override
            public int[] measureImage(String path) {
                return new int[] {7};
            }
        });
        assertArrayEquals(UNTOUCHED, ask("getImageSize", "any"));
    }
}

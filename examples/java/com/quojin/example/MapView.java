package com.quojin.example;

import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.desktop.OffscreenSurface;
import java.awt.geom.AffineTransform;
import java.awt.image.AffineTransformOp;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** A map in a view, which draws into memory where an app's would draw on the screen. */
final class MapView implements AutoCloseable {
    // In view points, which are also the pixels of a saved picture.
    static final int WIDTH = 1280;
    static final int HEIGHT = 800;
    /** Pixels of the surface for each view point, as on a phone. A saved picture averages them, which smooths it. */
    static final int DENSITY = 2;

    private static final Path OUTPUT_FOLDER = Path.of("out");
    private static final String THEME_MODEL_FOLDER = "models/";

    private final OffscreenSurface surface = new OffscreenSurface(WIDTH * DENSITY, HEIGHT* DENSITY);
    final long handle = JniView.createView(surface.contextKey());
    final long theme;

    MapView(File map) throws MapException {
        QJDevice.setDeviceDensity(DENSITY);
        JniView.setAllLoadFuc();
        theme = JniView.initView(handle, 1, 0, map.getPath(), "", "", 0)[1];
        if (theme == 0) {
            surface.close();
            throw new MapException(map, "its data format is unknown");
        }
        JniView.setViewPort(handle, 0, 0, WIDTH, HEIGHT);
        JniView.createCompass(handle, "compass-plate.png", "compass-needle.png");
    }

    void loadTheme(File file) throws IOException {
        if (!JniView.loadTheme(handle, theme, file.getPath(), THEME_MODEL_FOLDER)) {
            String reason = file.isFile() && file.canRead() ? "it is no JSON object" : "there is no such readable file";
            throw new IOException("cannot load the theme " + file + ": " + reason);
        }
    }

    /** Draws a frame and writes it to the output folder. */
    void save(String name, String caption) throws IOException {
        JniView.render(handle);
        Path file = Files.createDirectories(OUTPUT_FOLDER).resolve(name);
        ImageIO.write(reduced(surface.snapshot()), "png", file.toFile());
        System.out.printf("Wrote %s: %s%n", file, caption);
    }

    private static BufferedImage reduced(BufferedImage frame) {
        AffineTransform toPoints = AffineTransform.getScaleInstance(1.0 / DENSITY, 1.0 / DENSITY);
        BufferedImage picture = new BufferedImage(WIDTH, HEIGHT, frame.getType());
        return new AffineTransformOp(toPoints, AffineTransformOp.TYPE_BILINEAR).filter(frame, picture);
    }

    @Override
    public void close() {
        JniView.release(handle, theme);
        surface.close();
    }
}

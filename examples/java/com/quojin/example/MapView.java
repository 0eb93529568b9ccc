package com.quojin.example;

import com.quojin.android.map.JniView;
import com.quojin.desktop.OffscreenSurface;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** A map in a view, which draws into memory where an app's would draw on the screen. */
final class MapView implements AutoCloseable {
    static final int WIDTH = 1280;
    static final int HEIGHT = 800;

    private static final Path OUTPUT_FOLDER = Path.of("out");
    private static final String THEME_MODEL_FOLDER = "models/";

    private final OffscreenSurface surface = new OffscreenSurface(WIDTH, HEIGHT);
    final long handle = JniView.createView(surface.contextKey());
    final long theme;

    MapView(File map) throws MapException {
        JniView.setAllLoadFuc();
        theme = JniView.initView(handle, 1, 0, map.getPath(), "", "", 0)[1];
        if (theme == 0) {
            surface.close();
            throw new MapException(map, "its data format is unknown");
        }
        JniView.setViewPort(handle, 0, 0, WIDTH, HEIGHT);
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
        ImageIO.write(surface.snapshot(), "png", file.toFile());
        System.out.printf("Wrote %s: %s%n", file, caption);
    }

    @Override
    public void close() {
        JniView.release(handle, theme);
        surface.close();
    }
}

package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.QJDevice;
import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.desktop.OffscreenSurface;
import java.awt.image.BufferedImage;
import java.util.Map;

/** The sample in a view and a database, after its first frame, on a screen of density 2. */
final class OpenMap implements AutoCloseable {
    static final int WIDTH = 640;
    static final int HEIGHT = 480;
    static final float DENSITY = 2;

    /** The zType of a room's roof; the sample's shops are lower, so only a view from above is exact. */
    static final int MODEL_TOP = 4;

    static final float RIGHT_ANGLE = (float) Math.PI / 2;

    final OffscreenSurface surface = new OffscreenSurface(WIDTH, HEIGHT);
    final long database = Sample.openDatabase(Sample.MAP);
    final long view = JniView.createView(surface.contextKey());
    final long theme;

    OpenMap() {
        QJDevice.setDeviceDensity(DENSITY);
        theme = JniView.initView(view, 1, 0, Sample.MAP, "", "", 0)[1];
        assertNotEquals(0, theme);
        JniView.setViewPort(view, 0, 0, WIDTH / DENSITY, HEIGHT / DENSITY);
        render();
    }

    void render() {
        surface.makeCurrent();
        assertTrue(JniView.render(view));
    }

    /** Switches to the orthographic view from above, and renders. */
    void lookDown() {
        JniView.setProjection(view, false, RIGHT_ANGLE);
        render();
    }

    BufferedImage frame() {
        render();
        return surface.snapshot();
    }

    int[] pixels() {
        return frame().getRGB(0, 0, WIDTH, HEIGHT, null, 0, WIDTH);
    }

    /** The search entry of a room. */
    Map<String, Object> room(int floor, String name) {
        return JniSearch.analyzeModelByKeyword(database, floor, name, 0, 0).get(0);
    }

    QJMapCoord centreOf(int floor, String name) {
        return JniSearch.getModelCoord(database, floor, (Integer) room(floor, name).get("eid"));
    }

    QJScreenCoord onScreen(int floor, QJMapCoord point) {
        return JniView.toQJScreenCoord(view, floor, MODEL_TOP, point);
    }

    /** Taps the last frame. */
    Object pickAt(int floor, QJMapCoord point) {
        QJScreenCoord at = onScreen(floor, point);
        return JniView.pick(view, database, at.x, at.y);
    }

    /** The RGB colour that a new frame has at a map point. */
    int colorAt(int floor, QJMapCoord point) {
        BufferedImage image = frame();
        QJScreenCoord at = onScreen(floor, point);
        return image.getRGB((int) at.x, (int) at.y) & 0xFFFFFF;
    }

    @Override
    public void close() {
        surface.makeCurrent();
        JniView.release(view, theme);
        JniSearch.closeRC(database);
        surface.close();
    }
}

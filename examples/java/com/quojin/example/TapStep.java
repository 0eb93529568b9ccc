package com.quojin.example;

import com.quojin.android.map.JniView;
import com.quojin.android.map.marker.QJModel;

/** Taps the screen and names the room there. */
final class TapStep {
    private static final float X = MapView.WIDTH * 0.5f;
    private static final float Y = MapView.HEIGHT * 0.5f;

    private TapStep() {}

    static void run(MapView view, MapDatabase database) {
        // A tap is judged by the last frame.
        JniView.render(view.handle);
        Object feature = JniView.pick(view.handle, database.handle, X * MapView.DENSITY, Y * MapView.DENSITY);
        String name = feature instanceof QJModel ? ((QJModel) feature).getName() : "no room";
        System.out.printf("A tap at (%.0f, %.0f) finds: %s%n", X, Y, name);
    }
}

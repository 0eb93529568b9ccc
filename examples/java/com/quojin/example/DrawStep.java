package com.quojin.example;

import com.quojin.android.map.JniView;
import java.io.IOException;

/**
 * Draws the map from afar and close up, in both projections, and with its floors stacked. Leaves the view as it found
 * it.
 */
final class DrawStep {
    static final float HIGH_ANGLE = (float) Math.toRadians(52);

    private static final float STRAIGHT_DOWN = (float) Math.toRadians(90);
    private static final float CLOSE_UP_TURN = (float) Math.toRadians(75);
    private static final float CLOSE_UP_ZOOM = 1.8f;
    private static final float STACK_ZOOM = 0.8f;
    private static final int MIDDLE_FLOOR = -1;

    private DrawStep() {}

    static void run(MapView view, MapDatabase database) throws IOException {
        int firstFloor = JniView.getFocusGroupID(view.handle);
        JniView.setInclineAngle(view.handle, HIGH_ANGLE);
        view.save("map.png", "the floor that the map opens with");

        JniView.rotate(view.handle, CLOSE_UP_TURN);
        JniView.zoom(view.handle, CLOSE_UP_ZOOM);
        view.save("close-up.png", "turned and zoomed in");

        JniView.fullScreen(view.handle);
        JniView.setProjection(view.handle, false, STRAIGHT_DOWN);
        JniView.setRotateAngle(view.handle, 0);
        view.save("plan.png", "from above, north up, without perspective");

        JniView.setProjection(view.handle, true, STRAIGHT_DOWN);
        JniView.fullScreen(view.handle);
        JniView.setMultiDisplay(view.handle, database.floors, MIDDLE_FLOOR);
        JniView.zoom(view.handle, STACK_ZOOM);
        view.save("floors.png", "all floors, stacked");

        JniView.setMultiDisplay(view.handle, new int[] {firstFloor}, 0);
        JniView.fullScreen(view.handle);
    }
}

package com.quojin.example;

import android.graphics.Bitmap;
import com.quojin.android.map.JniScene;
import com.quojin.android.map.JniView;
import com.quojin.android.map.layer.JniGroup;
import com.quojin.android.map.layer.JniLayer;
import java.awt.Color;
import java.io.IOException;

/** Colours the floor in view by made-up visitor counts. The heat map stays on the floor, so this step comes last. */
final class HeatMapStep {
    /** In shares of the floor's width and depth, from its south-west corner; the radius in shares of its depth. */
    private record Crowd(double x, double y, double radius, double heat) {}

    private static final Crowd[] CROWDS = {
            new Crowd(0.6, 0.72, 0.22, 1), new Crowd(0.28, 0.28, 0.2, 0.85), new Crowd(0.85, 0.2, 0.18, 0.65)};

    /** The engine stretches a picture of any size over the floor. */
    private static final int PICTURE_SIZE = 256;

    private static final float COLD_HUE = 0.55f;
    private static final float COLD_SATURATION = 0.12f;
    private static final float HOT_SATURATION = 0.75f;

    private HeatMapStep() {}

    static void run(MapView view) throws IOException {
        int floor = JniView.getFocusGroupID(view.handle);
        long heatMap = JniScene.createHeatMap();
        try {
            JniScene.addHeatMapBorder(heatMap, JniLayer.getQJExtentLayer(view.handle, floor));
            float[] cells = JniScene.calcuHeatMap(1, heatMap);
            if (cells[0] < 1 || cells[1] < 1) {
                return;
            }
            JniScene.createHeatMapTexture(heatMap, 0, draw(cells[0] / cells[1]));
            JniView.applyHeatMap(JniGroup.getQJGroup(view.handle, floor), heatMap);
            JniView.setInclineAngle(view.handle, DrawStep.HIGH_ANGLE);
            view.save("heat.png", "a heat map on the floor");
        } finally {
            JniScene.realseHeatMap(heatMap);
        }
    }

    /** The first row is the southernmost. */
    private static Bitmap draw(double widthPerDepth) {
        Bitmap picture = Bitmap.createBitmap(PICTURE_SIZE, PICTURE_SIZE, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < PICTURE_SIZE; y++) {
            for (int x = 0; x < PICTURE_SIZE; x++) {
                picture.setPixel(
                        x, y, colorOf(heatAt((double) x / PICTURE_SIZE, (double) y / PICTURE_SIZE, widthPerDepth)));
            }
        }
        return picture;
    }

    private static float heatAt(double x, double y, double widthPerDepth) {
        double heat = 0;
        for (Crowd crowd : CROWDS) {
            double distance = Math.hypot((x - crowd.x()) * widthPerDepth, y - crowd.y()) / crowd.radius();
            heat += crowd.heat() * Math.exp(-distance * distance);
        }
        return (float) Math.min(heat, 1);
    }

    private static int colorOf(float heat) {
        return Color.HSBtoRGB(COLD_HUE * (1 - heat), COLD_SATURATION + (HOT_SATURATION - COLD_SATURATION) * heat, 1);
    }
}

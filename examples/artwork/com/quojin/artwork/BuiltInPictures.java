package com.quojin.artwork;

import static com.quojin.artwork.Sketch.WHITE;

import java.util.Map;
import java.util.TreeMap;

/** The pictures that an app would carry as assets. */
final class BuiltInPictures {
    private static final int PIXELS = 64;
    private static final int SLATE = 0x566173;

    private BuiltInPictures() {}

    /** By file name. */
    static Map<String, Sketch> all() {
        Map<String, Sketch> pictures = new TreeMap<>();
        pictures.put("compass-plate.png", compassPlate());
        pictures.put("compass-needle.png", compassNeedle());
        pictures.put("route-arrow.png", routeArrow());
        return pictures;
    }

    private static Sketch compassPlate() {
        return new Sketch(PIXELS).color(0xAAB2BF).disc(12, 12, 11.6).color(WHITE).disc(12, 12, 10.8);
    }

    /** Its red end is north. */
    private static Sketch compassNeedle() {
        Sketch needle = new Sketch(PIXELS).color(SLATE).polygon(8.6, 12, 15.4, 12, 12, 21.5);
        return needle.color(0xDD4438).polygon(8.6, 12, 15.4, 12, 12, 2.5).color(WHITE).disc(12, 12, 1.3);
    }

    /** Its top points along the route. Its border stays clear, since the gaps between the arrows repeat that. */
    private static Sketch routeArrow() {
        return new Sketch(PIXELS / 4).color(WHITE).line(4.5, 5, 16, 12, 8, 19, 16);
    }
}

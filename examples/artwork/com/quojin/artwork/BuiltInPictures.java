package com.quojin.artwork;

import static com.quojin.artwork.Sketch.WHITE;

import java.util.Map;
import java.util.TreeMap;

/** The pictures that an app would carry as assets. */
final class BuiltInPictures {
    private static final int PIXELS = 64;
    private static final int BLUE = 0x1A73E8;
    private static final int SLATE = 0x566173;

    private BuiltInPictures() {}

    /** By file name. */
    static Map<String, Sketch> all() {
        Map<String, Sketch> pictures = new TreeMap<>();
        pictures.put("compass-plate.png", compassPlate());
        pictures.put("compass-needle.png", compassNeedle());
        pictures.put("route-arrow.png", routeArrow());
        pictures.put("route-start.png", pin(0x1E9E57).polygon(10, 5.6, 10, 12.4, 15.6, 9));
        pictures.put("route-end.png", pin(0xDD4438).box(9.2, 6.2, 14.8, 11.8, 0.8));
        pictures.put("location-dome.png", locationDome());
        pictures.put("location-pointer.png",
                new Sketch(PIXELS).color(WHITE).polygon(12, 5.8, 16.4, 16.4, 12, 14.2, 7.6, 16.4));
        return pictures;
    }

    /** A map pin with its tip at the bottom, ready for a white sign on its head. */
    private static Sketch pin(int rgb) {
        Sketch pin = new Sketch(PIXELS).color(WHITE).disc(12, 9, 8.6).polygon(5, 14, 19, 14, 12, 24);
        return pin.color(rgb).disc(12, 9, 7.5).polygon(5.9, 13.35, 18.1, 13.35, 12, 22.1).color(WHITE);
    }

    private static Sketch locationDome() {
        return new Sketch(PIXELS)
                .color(0xAAB2BF)
                .disc(12, 12, 11.6)
                .color(WHITE)
                .disc(12, 12, 11.1)
                .color(BLUE)
                .disc(12, 12, 9.4);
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

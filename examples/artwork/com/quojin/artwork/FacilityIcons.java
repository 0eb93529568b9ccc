package com.quojin.artwork;

import static com.quojin.artwork.Sketch.GRID;
import static com.quojin.artwork.Sketch.WHITE;

import java.util.Map;
import java.util.TreeMap;

/** The icons of the sample's theme: a white sign on a badge whose colour tells the kind of facility. */
final class FacilityIcons {
    private static final int PIXELS = 48;

    private static final int BETWEEN_FLOORS = 0x3B6FB6;
    private static final int WAY_OUT = 0x2E9467;
    private static final int COMFORT = 0x8062B3;
    private static final int SERVICE = 0xDD7F24;
    private static final int OTHER = 0x77818F;

    private FacilityIcons() {}

    /** By file name. */
    static Map<String, Sketch> all() {
        Map<String, Sketch> icons = new TreeMap<>();
        icons.put("lift.png", lift());
        icons.put("stairs.png", stairs());
        icons.put("escalator.png", escalator());
        icons.put("travelator.png", travelator());
        icons.put("toilets.png", toilets());
        icons.put("entrance.png", entrance());
        icons.put("information.png", information());
        icons.put("cash-machine.png", cashMachine());
        icons.put("other.png", badge(OTHER).disc(12, 12, 4));
        return icons;
    }

    /** Leaves the colour white. */
    private static Sketch badge(int rgb) {
        Sketch sketch = new Sketch(PIXELS).color(WHITE).box(0.5, 0.5, GRID - 0.5, GRID - 0.5, 6.5);
        return sketch.color(rgb).box(1.5, 1.5, GRID - 1.5, GRID - 1.5, 5.5).color(WHITE);
    }

    private static Sketch lift() {
        Sketch car = badge(BETWEEN_FLOORS).box(6.5, 4.5, 17.5, 19.5, 1.5).color(BETWEEN_FLOORS);
        return car.polygon(12, 6.5, 15.5, 11, 8.5, 11).polygon(12, 17.5, 15.5, 13, 8.5, 13);
    }

    private static Sketch stairs() {
        return badge(BETWEEN_FLOORS).polygon(5, 18, 5, 14.5, 9, 14.5, 9, 10.5, 13, 10.5, 13, 6.5, 18.5, 6.5, 18.5, 18);
    }

    private static Sketch escalator() {
        Sketch belt = badge(BETWEEN_FLOORS).line(3, 6, 17.5, 9, 17.5, 16, 10.5, 18, 10.5);
        return belt.disc(10.5, 6, 1.6).line(2.6, 10.5, 9.6, 10.5, 14);
    }

    private static Sketch travelator() {
        Sketch rider = badge(BETWEEN_FLOORS).disc(8.5, 6.2, 1.6).line(2.6, 8.5, 9.8, 8.5, 14);
        return rider.line(2.6, 6, 17.5, 18, 17.5).line(1.5, 12.5, 11, 18, 11).line(1.5, 15.5, 8.5, 18, 11, 15.5, 13.5);
    }

    private static Sketch toilets() {
        Sketch sketch = badge(COMFORT);
        sketch.disc(8, 6.4, 1.7).box(5.7, 8.8, 10.3, 14.5, 1.2).box(6.7, 13, 9.3, 19.3, 0.6);
        return sketch.disc(15.7, 6.4, 1.7)
                .polygon(14.5, 8.8, 16.9, 8.8, 19, 15.5, 12.4, 15.5)
                .box(14.5, 13, 16.9, 19.3, 0.6);
    }

    private static Sketch entrance() {
        Sketch door = badge(WAY_OUT).line(1.8, 13, 6, 18, 6, 18, 18, 13, 18);
        return door.line(2, 5.5, 12, 13.5, 12).line(2, 10.5, 8.8, 13.7, 12, 10.5, 15.2);
    }

    private static Sketch information() {
        return badge(SERVICE)
                .disc(12, 6.7, 1.9)
                .polygon(9, 10, 13.6, 10, 13.6, 16.6, 15.3, 16.6, 15.3, 18.6, 8.8, 18.6, 8.8, 16.6, 10.5, 16.6, 10.5,
                        12, 9, 12);
    }

    private static Sketch cashMachine() {
        Sketch note = badge(SERVICE).box(4.5, 7.5, 19.5, 16.5, 1.2).color(SERVICE);
        return note.disc(12, 12, 2.6).disc(7, 12, 0.9).disc(17, 12, 0.9);
    }
}

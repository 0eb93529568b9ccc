package com.quojin.example;

import com.quojin.android.QJDevice;
import com.quojin.desktop.Java2DPainter;
import java.io.File;
import java.io.IOException;

/** The program behind scripts/run: a tour of the engine, one step for each thing that an app does with it. */
public final class Example {
    private Example() {}

    /** Takes the map file, the theme file and the folder of the built-in pictures. */
    public static void main(String[] arguments) {
        QJDevice.setPainter(new Java2DPainter(new File(arguments[2])));

        File map = new File(arguments[0]);
        try (MapDatabase database = new MapDatabase(map); MapView view = new MapView(map)) {
            view.loadTheme(new File(arguments[1]));
            SearchStep.run(database);
            DrawStep.run(view, database);
            TapStep.run(view, database);
            RouteLineStep.run(view, RouteStep.run(map, database));
            HeatMapStep.run(view);
        } catch (MapException | IOException failure) {
            System.err.println("error: " + failure.getMessage());
            System.exit(1);
        }
    }
}

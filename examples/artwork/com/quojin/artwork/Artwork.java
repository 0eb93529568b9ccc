package com.quojin.artwork;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/** Draws every picture that the example shows. The build runs it, so the pictures are edited here. */
public final class Artwork {
    private Artwork() {}

    /** Takes the folder of the sample's theme, and that of the host's built-in pictures. */
    public static void main(String[] arguments) throws IOException {
        write(FacilityIcons.all(), Path.of(arguments[0], "icons"));
        write(BuiltInPictures.all(), Path.of(arguments[1]));
    }

    private static void write(Map<String, Sketch> sketches, Path folder) throws IOException {
        Files.createDirectories(folder);
        for (Map.Entry<String, Sketch> entry : sketches.entrySet()) {
            entry.getValue().save(folder.resolve(entry.getKey()));
        }
    }
}

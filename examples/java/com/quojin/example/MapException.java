package com.quojin.example;

import java.io.File;

/** A map that the engine refuses. */
final class MapException extends Exception {
    private static final long serialVersionUID = 1;

    MapException(File map, String reason) {
        super("cannot load " + map + ": " + reason);
    }
}

package com.quojin.test;

import com.quojin.android.analysis.search.JniSearch;
import java.nio.file.Path;

/** The sample map, which the build writes, and a few of its facts. */
final class Sample {
    static final String MAP = path("sample.map");
    static final String THEME = path("theme/sample.theme");
    static final int[] FLOORS = {1, 2, 3};

    static final long FOOD = 102;
    static final long LIFT = 201;
    static final long SCULPTURE = 401;

    private Sample() {}

    static String path(String name) {
        return Path.of(System.getProperty("qj.examples"), name).toString();
    }

    static long openDatabase(String path) {
        return JniSearch.initRC(path, "", "", 0);
    }
}

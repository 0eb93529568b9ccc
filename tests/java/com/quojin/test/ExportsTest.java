package com.quojin.test;

import static java.util.Map.entry;
import static java.util.stream.Collectors.groupingBy;
import static java.util.stream.Collectors.summingInt;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.lang.reflect.Method;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

/** Apps are built against these natives: none may come or go unnoticed. */
class ExportsTest {
    private static final Map<String, Integer> COUNTS = Map.ofEntries(entry("JniView", 70), entry("JniScene", 17),
            entry("JniLayer", 12), entry("JniMarker", 32), entry("JniNavi", 15), entry("JniSearch", 20),
            entry("JniEase", 11), entry("JniUtils", 6), entry("JniLineLayer", 8), entry("JniImageMarkerLayer", 7),
            entry("JniTextLayer", 7), entry("JniSurfaceLayer", 6), entry("JniLocationLayer", 5),
            entry("JniDynamicLayer", 5), entry("JniGroup", 3), entry("JniFacilityLayer", 3), entry("JniLabelLayer", 2),
            entry("JniModelLayer", 7), entry("JniGroundLayer", 1));

    private static String symbolOf(Method method) {
        String name = method.getDeclaringClass().getName() + "." + method.getName();
        return "Java_" + name.replace("_", "_1").replace('.', '_');
    }

    private static List<String> exportedNatives() throws Exception {
        var nm = new ProcessBuilder(System.getProperty("qj.nm"), "--dynamic", "--defined-only", "--portability",
                System.getProperty("qj.library"));
        nm.environment().remove("LD_PRELOAD");
        String table = new String(nm.start().getInputStream().readAllBytes());
        return table.lines().filter(line -> line.startsWith("Java_")).map(line -> line.split(" ")[0]).sorted().toList();
    }

    @Test
    void theLibraryExportsExactlyWhatTheHostDeclares() throws Exception {
        List<Method> natives = Natives.all();
        assertEquals(237, natives.size());
        assertEquals(COUNTS,
                natives.stream().collect(groupingBy(m -> m.getDeclaringClass().getSimpleName(), summingInt(m -> 1))));
        assertEquals(natives.stream().map(ExportsTest::symbolOf).sorted().toList(), exportedNatives());
    }
}

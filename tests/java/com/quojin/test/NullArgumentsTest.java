package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.map.JniView;
import com.quojin.desktop.OffscreenSurface;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;

class NullArgumentsTest {
    @Test
    void everyNativeIsExportedAndTakesZerosAndNulls() throws Exception {
        List<Method> natives = Natives.all();
        assertFalse(natives.isEmpty());
        try (OffscreenSurface surface = new OffscreenSurface(16, 16)) {
            surface.makeCurrent();
            for (Method method : natives) {
                Object result = method.invoke(null, Natives.zeroArguments(method));
                if (method.getReturnType() == ArrayList.class) {
                    assertNotNull(result, method.toString());
                    assertTrue(((List<?>) result).isEmpty(), method.toString());
                }
            }
        }
    }

    @Test
    void viewNativesTakeNullsWithAndWithoutAMap() throws Exception {
        try (OpenMap map = new OpenMap()) {
            callViewNatives(map, true);
            JniView.clearMap(map.view);
            callViewNatives(map, true);
            callViewNatives(map, false);
        }
    }

    /** Calls every native whose first parameter is the view. */
    private static void callViewNatives(OpenMap map, boolean withNulls) throws Exception {
        for (Method method : Natives.all()) {
            if (!Natives.takesFirst(method, "view") || method.getName().matches("clearMap|release")) {
                continue;
            }
            Object[] arguments = withNulls ? Natives.zeroArguments(method) : Natives.plainArguments(method);
            arguments[0] = map.view;
            method.invoke(null, arguments);
            map.render();
        }
    }
}

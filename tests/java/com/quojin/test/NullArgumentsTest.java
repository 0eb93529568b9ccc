package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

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
}

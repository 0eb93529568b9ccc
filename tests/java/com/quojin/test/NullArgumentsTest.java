package com.quojin.test;

import static java.util.stream.Collectors.partitioningBy;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.map.JniView;
import com.quojin.desktop.OffscreenSurface;
import java.lang.reflect.Method;
import java.lang.reflect.Parameter;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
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
    void everyNativeTakesHandlesThatCannotBeAddresses() throws Exception {
        try (OffscreenSurface surface = new OffscreenSurface(16, 16)) {
            surface.makeCurrent();
            for (Method method : Natives.all()) {
                method.invoke(null, Natives.unaddressableArguments(method));
            }
        }
    }

    @Test
    void viewNativesTakeNullsWithAndWithoutAMap() throws Exception {
        try (OpenMap map = new OpenMap()) {
            callViewNatives(map, map.view, Natives::zeroArguments);
            JniView.clearMap(map.view);
            callViewNatives(map, map.view, Natives::zeroArguments);
            callViewNatives(map, map.view, Natives::plainArguments);
            JniView.clearMap(map.view);
        }
    }

    @Test
    void viewNativesTakeAViewThatNeverHadAMap() throws Exception {
        try (OpenMap map = new OpenMap()) {
            long view = JniView.createView(map.surface.contextKey());
            callViewNatives(map, view, Natives::zeroArguments);
            callViewNatives(map, view, Natives::plainArguments);
            JniView.clearMap(view);
            JniView.release(view, 0);
        }
    }

    @Test
    void everyNativeTakesLiveHandlesWithNullObjects() throws Exception {
        Map<Boolean, List<Method>> byRemoval =
                Natives.all()
                        .stream()
                        .filter(method -> !method.getName().matches("release|closeRC|realseHeatMap"))
                        .collect(partitioningBy(method -> method.getName().matches("(remove|delete|clear|init).*")));
        try (LiveHandles handles = new LiveHandles()) {
            for (Method method : byRemoval.get(false)) {
                callWithLiveHandles(method, handles);
            }
        }
        for (Method method : byRemoval.get(true)) {
            try (LiveHandles handles = new LiveHandles()) {
                callWithLiveHandles(method, handles);
            }
        }
    }

    /** Calls every native whose first parameter is the view, with a live database where it takes one. */
    private static void callViewNatives(OpenMap map, long view, Function<Method, Object[]> argumentsOf)
            throws Exception {
        for (Method method : Natives.all()) {
            if (!Natives.takesFirst(method, "view") || method.getName().matches("clearMap|release")) {
                continue;
            }
            Object[] arguments = argumentsOf.apply(method);
            arguments[0] = view;
            if (arguments.length > 1 && method.getParameters()[1].getName().equals("database")) {
                arguments[1] = map.database;
            }
            method.invoke(null, arguments);
            assertTrue(JniView.render(view), method.toString());
        }
    }

    /** A native for any node is called with each kind. Floor ids name a floor, so that the nulls are reached. */
    private static void callWithLiveHandles(Method method, LiveHandles handles) throws Exception {
        Object[] arguments = Natives.zeroArguments(method);
        Parameter[] parameters = method.getParameters();
        for (int i = 0; i < arguments.length; i++) {
            String name = parameters[i].getName();
            if (name.matches(".*[gG]roupId|notZero")) {
                arguments[i] = 1;
            } else if (parameters[i].getType() == long.class && !name.matches("node|type|unused|contextKey")) {
                arguments[i] = handles.of(parameters[i]);
            }
        }
        if (Natives.takesFirst(method, "node")) {
            for (long node : handles.nodes()) {
                arguments[0] = node;
                method.invoke(null, arguments);
                // Leaves it to be drawn, and so to be reached by the natives that follow.
                JniView.setVisible(node, true);
            }
        } else {
            method.invoke(null, arguments);
        }
        handles.marked.map.render();
    }
}

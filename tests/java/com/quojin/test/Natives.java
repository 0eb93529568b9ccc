package com.quojin.test;

import com.quojin.android.QJDevice;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/** Finds the natives that the host declares. */
final class Natives {
    private Natives() {}

    static List<Method> all() throws Exception {
        List<Method> natives = new ArrayList<>();
        String path = QJDevice.class.getProtectionDomain().getCodeSource().getLocation().toURI().getPath();
        try (JarFile jar = new JarFile(path)) {
            for (JarEntry entry : jar.stream().filter(e -> e.getName().endsWith(".class")).toList()) {
                natives.addAll(of(Class.forName(entry.getName().replace(".class", "").replace('/', '.'))));
            }
        }
        return natives;
    }

    private static List<Method> of(Class<?> type) {
        return List.of(type.getDeclaredMethods())
                .stream()
                .filter(method -> Modifier.isNative(method.getModifiers()))
                .sorted(Comparator.comparing(Method::getName))
                .toList();
    }

    /** 0, false or null for each parameter. */
    static Object[] zeroArguments(Method method) {
        return List.of(method.getParameterTypes()).stream().map(t -> Array.get(Array.newInstance(t, 1), 0)).toArray();
    }

    /** As {@link #zeroArguments}, but with an object wherever one is easy to make. */
    static Object[] plainArguments(Method method) {
        Map<Class<?>, Object> examples = Map.of(String.class, "text", int[].class, new int[] {1, 2}, float[].class,
                new float[] {1}, ArrayList.class, new ArrayList<>(), QJMapCoord.class, new QJMapCoord(1, 2),
                QJScreenCoord.class, new QJScreenCoord(3, 4));
        Object[] arguments = zeroArguments(method);
        for (int i = 0; i < arguments.length; i++) {
            arguments[i] = examples.getOrDefault(method.getParameterTypes()[i], arguments[i]);
        }
        return arguments;
    }

    /**
     * As {@link #zeroArguments}, but with 1 for every handle, alone, in an array or in a list: the handle that a line
     * marker carries, and never an object's address.
     */
    static Object[] unaddressableArguments(Method method) {
        Object[] arguments = zeroArguments(method);
        Type[] types = method.getGenericParameterTypes();
        for (int i = 0; i < arguments.length; i++) {
            if (types[i] == long.class) {
                arguments[i] = 1L;
            } else if (types[i] == long[].class) {
                arguments[i] = new long[] {1};
            } else if (types[i].getTypeName().equals("java.util.ArrayList<java.lang.Long>")) {
                arguments[i] = new ArrayList<>(List.of(1L));
            }
        }
        return arguments;
    }

    static boolean takesFirst(Method method, String parameterName) {
        return method.getParameterCount() > 0 && method.getParameters()[0].getName().equals(parameterName);
    }
}

/*
 * Declares an owning wrapper for a Java hash map, which looks its methods up by name when they are
 * called.
 */
#pragma once

#include <jni.h>

#include "jni/support/JavaObject.h"

inline constexpr char kHashMapClass[] = "java/util/HashMap";
inline constexpr char kLongClass[] = "java/lang/Long";
inline constexpr char kIntegerClass[] = "java/lang/Integer";
inline constexpr char kFloatClass[] = "java/lang/Float";

/// A java.util.HashMap.
class JavaMap : public JavaObject {
public:
    // Takes over the reference, so a named object has to be moved in.
    explicit JavaMap(JavaObject map);

    void put(const JavaObject& key, const JavaObject& value);
    void remove(const JavaObject& key);

    /// The value under `key`, or null.
    [[nodiscard]] JavaObject find(const JavaObject& key) const;

private:
    // Null until the first put, which later puts then reuse.
    jmethodID putId_ = nullptr;
};

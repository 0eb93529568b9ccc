#pragma once

#include <string>
#include <vector>

#include <jni.h>

#include "jni/support/JavaObject.h"

inline constexpr char kArrayListClass[] = "java/util/ArrayList";

/// A java.util.ArrayList. A null one reads as empty.
class JavaList : public JavaObject {
public:
    /// A new, empty list.
    explicit JavaList(JNIEnv* env) : JavaObject(newObject(env, kArrayListClass)) {}

    /// An argument of a native.
    JavaList(JNIEnv* env, jobject list) : JavaObject(env, list, kArrayListClass) {}

    /// The list that `owner.getter()` gives.
    JavaList(const JavaObject& owner, const char* getter) : JavaObject(owner.callObject(getter, kArrayListClass)) {}

    [[nodiscard]] jint size() const { return *this ? call<jint>("size") : 0; }
    void clear() { call("clear"); }
    void add(const JavaObject& element);

    /// Adds `convert(item)` for each item, each in a local frame of its own. A null result adds nothing.
    template <class Items, class Convert>
    void addAll(const Items& items, Convert&& convert) {
        for (const auto& item : items) {
            const LocalFrame frame(env());
            if (const JavaObject element = convert(item)) add(element);
        }
    }

    /// Calls `visit(const JavaObject&)` for each element that is not null, each in a local frame of its own.
    template <class Visit>
    void forEach(Visit&& visit) const {
        const jint count = size();
        if (count <= 0) return;
        const jmethodID getId = methodId("get", "(I)Ljava/lang/Object;");
        for (jint i = 0; i < count; ++i) {
            const LocalFrame frame(env());
            if (const auto element = adopt(env(), env()->CallObjectMethod(get(), getId, i), kObjectClass)) {
                visit(element);
            }
        }
    }

    /// The elements that are strings.
    [[nodiscard]] std::vector<std::string> texts() const;

private:
    jmethodID addId_ = nullptr;
};

/// A new list of `convert(item)` for each item.
template <class Items, class Convert>
[[nodiscard]] JavaList newList(JNIEnv* env, const Items& items, Convert&& convert) {
    JavaList list(env);
    list.addAll(items, convert);
    return list;
}

[[nodiscard]] JavaList newStringList(JNIEnv* env, const std::vector<std::string>& texts);

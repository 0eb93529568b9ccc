/*
 * Forwards put, remove and get to a Java map, whose erased signatures take and give plain Object.
 */
#include "jni/support/JavaMap.h"

JavaMap::JavaMap(JavaObject map) : JavaObject(std::move(map)) {}

void JavaMap::put(const JavaObject& key, const JavaObject& value) {
    if (!putId_) putId_ = methodId("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const auto previous = adopt(env(), env()->CallObjectMethod(get(), putId_, key.get(), value.get()), kObjectClass);
}

void JavaMap::remove(const JavaObject& key) {
    // Relabelled because the label shapes the signature: a key labelled String would ask for a
    // remove(String).
    callObject("remove", kObjectClass, key.as(kObjectClass));
}

JavaObject JavaMap::find(const JavaObject& key) const {
    return callObject("get", kObjectClass, key.as(kObjectClass));
}

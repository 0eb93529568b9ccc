/*
 * Appends elements to a Java list and converts between such lists and vectors of strings.
 */
#include "jni/support/JavaList.h"

void JavaList::add(const JavaObject& element) {
    // Looked up at the first add and kept, so that a long addAll pays for one lookup.
    if (!addId_) addId_ = methodId("add", "(Ljava/lang/Object;)Z");
    env()->CallBooleanMethod(get(), addId_, element.get());
    checkException(env());
}

std::vector<std::string> JavaList::texts() const {
    std::vector<std::string> result;
    forEach([&](const JavaObject& element) {
        if (auto text = element.text()) result.push_back(std::move(*text));
    });
    return result;
}

JavaList newStringList(JNIEnv* env, const std::vector<std::string>& texts) {
    return newList(env, texts, [&](const std::string& text) { return newStringObject(env, text); });
}

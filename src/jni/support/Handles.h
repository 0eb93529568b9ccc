#pragma once

#include <cstdint>
#include <type_traits>

#include <jni.h>

#include "jni/support/Guard.h"

class QJNode;
class QJView;

/// The class whose address the handle of a `T` carries. The host passes one node handle to natives that expect
/// different classes, so nodes and views always travel as their base.
template <class T>
using HandleBase = std::conditional_t<std::is_base_of_v<QJNode, T>, QJNode,
                                      std::conditional_t<std::is_base_of_v<QJView, T>, QJView, T>>;

/// The handle of `object`; 0 for null. Handles may be negative, since pointers can carry a tag.
template <class T>
[[nodiscard]] jlong toHandle(const T* object) {
    return static_cast<jlong>(reinterpret_cast<uintptr_t>(static_cast<const HandleBase<T>*>(object)));
}

/// The object behind a live handle; null for 0, and for a node or view that is not a `T`.
template <class T>
[[nodiscard]] T* fromHandle(jlong handle) {
    auto* object = reinterpret_cast<HandleBase<T>*>(static_cast<uintptr_t>(handle));
    if constexpr (std::is_same_v<HandleBase<T>, T>) {
        return object;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// Runs `body(T&)` as `guarded` does. Without an object it runs nothing and gives 0, false or null.
template <class T, class Body>
auto withHandle(JNIEnv* env, jlong handle, Body&& body) noexcept {
    T* object = fromHandle<T>(handle);
    const auto run = [&] { return body(*object); };
    return object ? guarded(env, run) : decltype(guarded(env, run))();
}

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

/// Addresses below this are never an object's: the first page stays unmapped. Markers that stand for no object of
/// their own, such as the lines of a line layer, carry small handles like 1.
inline constexpr uintptr_t kLowestObjectAddress = 4096;

/// Whether `handle` can carry the address of a `T`: not in the first page, aligned for it, and within the pointer's
/// width.
template <class T>
[[nodiscard]] bool canBeAddressOf(jlong handle) {
    const auto address = static_cast<uintptr_t>(handle);
    return static_cast<jlong>(address) == handle && address >= kLowestObjectAddress &&
           address % alignof(HandleBase<T>) == 0;
}

/// The object behind a live handle; null for any handle that cannot be an object's address, such as 0, and for a node
/// or view that is not a `T`.
template <class T>
[[nodiscard]] T* fromHandle(jlong handle) {
    if (!canBeAddressOf<T>(handle)) return nullptr;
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

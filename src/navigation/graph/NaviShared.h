#pragma once

#include <utility>

#include "foundation/Counted.h"

/// The manual reference count of nodes, obstructs and graphs. Hold such an object through a `NaviRef`.
class NaviShared {
public:
    NaviShared(const NaviShared&) = delete;
    NaviShared& operator=(const NaviShared&) = delete;
    virtual ~NaviShared() = default;

    void refer() { ++refCount_; }
    /// Only counts: deleting the object is left to whoever drops the last reference.
    void unref() { --refCount_; }
    [[nodiscard]] int refCount() const { return refCount_; }

protected:
    NaviShared() = default;

private:
    int refCount_ = 0;
};

struct NaviCounting {
    static void acquire(NaviShared* object) { object->refer(); }
    static void release(NaviShared* object);
};

template <class T>
using NaviRef = Counted<T, NaviCounting>;

template <class T, class... Arguments>
[[nodiscard]] NaviRef<T> makeNaviRef(Arguments&&... arguments) {
    return NaviRef<T>(new T(std::forward<Arguments>(arguments)...));
}

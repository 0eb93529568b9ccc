#pragma once

#include <utility>

/// Holds one reference to an object with a manual count.
///
/// `Policy` says how that kind of object is counted: `static void acquire(T*)` takes a reference, and
/// `static void release(T*)` gives it back and frees the object if it was the last. Neither sees null.
template <class T, class Policy>
class Counted {
public:
    Counted() = default;

    explicit Counted(T* object) : object_(object) {
        if (object_) Policy::acquire(object_);
    }

    Counted(const Counted& other) : Counted(other.object_) {}
    Counted(Counted&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    Counted& operator=(Counted other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    ~Counted() {
        if (object_) Policy::release(object_);
    }

    /// Takes the new reference before it gives back the old one, so `object` may be the one already held.
    void reset(T* object = nullptr) { *this = Counted(object); }

    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

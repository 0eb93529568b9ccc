#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <jni.h>

#include "jni/support/Arrays.h"
#include "jni/support/Exceptions.h"

// Checked access to Java objects, for use under `guarded` or `callHost`. Signatures follow from the C++ types of the
// arguments, so they cannot disagree with them:
//
//     bool, jboolean, jint, jlong, float, double    the Java primitive
//     const char*, std::string                      String
//     std::vector of jint, jlong, float, double     the primitive array
//     JavaObject                                    the class it was made, fetched or relabelled (`as`) with
//
// Class names are in JNI form and must be string constants.

inline constexpr char kObjectClass[] = "java/lang/Object";
inline constexpr char kStringClass[] = "java/lang/String";

class JavaObject;

/// The arguments of one call, converted for Java.
class JavaArguments {
public:
    template <class... Values>
    explicit JavaArguments(JNIEnv* env, const Values&... values) : env_(env) {
        static_assert(sizeof...(Values) <= kMaxCount);
        (add(values), ...);
    }
    ~JavaArguments();

    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    /// The signature of a method that takes these arguments and gives `result`.
    [[nodiscard]] std::string signature(const std::string& result) const { return "(" + types_ + ")" + result; }
    [[nodiscard]] const jvalue* values() const { return values_; }

private:
    static constexpr size_t kMaxCount = 8;

    void add(bool value) { next("Z").z = value; }
    void add(jboolean value) { add(value != JNI_FALSE); }
    void add(jint value) { next("I").i = value; }
    void add(jlong value) { next("J").j = value; }
    void add(jfloat value) { next("F").f = value; }
    void add(jdouble value) { next("D").d = value; }
    void add(const char* text) { add(std::string(text ? text : "")); }
    void add(const std::string& text);
    void add(const JavaObject& object);
    void add(const void*) = delete;  // Use toHandle, or wrap the reference in a JavaObject.

    template <class Element>
    void add(const std::vector<Element>& values) {
        addTemporary(JavaType<Element>::kArraySignature, newArray(env_, values));
    }

    void addTemporary(const char* className, jobject reference);
    jvalue& next(const std::string& type);

    JNIEnv* env_;
    std::string types_;
    size_t count_ = 0;
    jvalue values_[kMaxCount] = {};
    jobject temporaries_[kMaxCount] = {};
};

/// Owns one local reference, or null. Using a member of null raises a NullPointerException in Java.
class JavaObject {
public:
    JavaObject() = default;

    /// Takes a reference of its own to an argument of a native, or to any other object.
    JavaObject(JNIEnv* env, jobject object, const char* className = kObjectClass);

    /// Takes over a local reference that a JNI call has just returned, and checks that call.
    [[nodiscard]] static JavaObject adopt(JNIEnv* env, jobject reference, const char* className);

    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    ~JavaObject();

    explicit operator bool() const { return reference_ != nullptr; }
    [[nodiscard]] JNIEnv* env() const { return env_; }
    [[nodiscard]] jobject get() const { return reference_; }
    [[nodiscard]] const char* className() const { return className_; }
    [[nodiscard]] jobject release() { return std::exchange(reference_, nullptr); }

    /// The same object, for a parameter that is declared as one of its base classes.
    [[nodiscard]] JavaObject as(const char* baseClassName) const { return {env_, reference_, baseClassName}; }

    /// Calls a method that gives nothing or a primitive: `call("setName", name)`, `call<jint>("getGroupId")`.
    template <class Result = void, class... Values>
    Result call(const char* method, const Values&... values) const {
        const JavaArguments arguments(env_, values...);
        if constexpr (std::is_void_v<Result>) {
            const jmethodID id = methodId(method, arguments.signature("V"));
            env_->CallVoidMethodA(reference_, id, arguments.values());
            checkException(env_);
        } else {
            const jmethodID id = methodId(method, arguments.signature(JavaType<Result>::kSignature));
            return checked(env_, (env_->*JavaType<Result>::call)(reference_, id, arguments.values()));
        }
    }

    /// Calls a method that is declared to give a `resultClass`; for an array, that is "[I" or "[Lsome/Class;".
    template <class... Values>
    JavaObject callObject(const char* method, const char* resultClass, const Values&... values) const {
        return callObjectWith(method, resultClass, JavaArguments(env_, values...));
    }

    /// Calls a getter of a String; nothing for null.
    [[nodiscard]] std::optional<std::string> callString(const char* method) const {
        return callObject(method, kStringClass).text();
    }

    /// Calls a method that gives a primitive array; empty for null.
    template <class Element, class... Values>
    [[nodiscard]] std::vector<Element> callArray(const char* method, const Values&... values) const {
        const JavaObject array = callObject(method, JavaType<Element>::kArraySignature, values...);
        return readArray<Element>(env_, static_cast<JavaArray<Element>>(array.get()));
    }

    template <class Value>
    [[nodiscard]] Value field(const char* name) const {
        const jfieldID id = fieldId(name, JavaType<Value>::kSignature);
        return (env_->*JavaType<Value>::getField)(reference_, id);
    }

    template <class Value, class = std::enable_if_t<std::is_arithmetic_v<Value>>>
    void setField(const char* name, Value value) const {
        const jfieldID id = fieldId(name, JavaType<Value>::kSignature);
        (env_->*JavaType<Value>::setField)(reference_, id, value);
    }

    void setField(const char* name, const JavaObject& value) const;

    /// The text of a String; nothing for null and for any other object.
    [[nodiscard]] std::optional<std::string> text() const;

    /// The length of an array; 0 for null.
    [[nodiscard]] jsize arrayLength() const;

    /// An element of an array of objects.
    [[nodiscard]] JavaObject arrayElement(jsize index) const;

    /// For loops that call one method many times.
    [[nodiscard]] jmethodID methodId(const char* name, const std::string& signature) const;

private:
    [[nodiscard]] JavaObject callObjectWith(const char* method, const char* resultClass,
                                            const JavaArguments& arguments) const;
    [[nodiscard]] jfieldID fieldId(const char* name, const std::string& signature) const;
    [[nodiscard]] JavaObject actualClass(const char* wantedMember) const;

    JNIEnv* env_ = nullptr;
    jobject reference_ = nullptr;
    const char* className_ = kObjectClass;
};

/// A class that has been looked up. Keep one outside a loop that makes many objects.
class JavaClass {
public:
    JavaClass(JNIEnv* env, const char* name);

    template <class... Values>
    [[nodiscard]] JavaObject create(const Values&... values) {
        return createWith(JavaArguments(env(), values...));
    }

    template <class Result>
    [[nodiscard]] Result callStatic(const char* method) const {
        const JavaArguments none(env());
        const jmethodID id = staticMethodId(method, none.signature(JavaType<Result>::kSignature));
        return checked(env(), (env()->*JavaType<Result>::callStatic)(get(), id, none.values()));
    }

    /// The constant of this enum class that is called `constantName`.
    [[nodiscard]] JavaObject enumConstant(const char* constantName) const;

    [[nodiscard]] jmethodID methodId(const char* method, const char* signature) const;
    [[nodiscard]] bool isInstance(const JavaObject& object) const;

private:
    [[nodiscard]] JNIEnv* env() const { return class_.env(); }
    [[nodiscard]] jclass get() const { return static_cast<jclass>(class_.get()); }
    [[nodiscard]] JavaObject createWith(const JavaArguments& arguments);
    [[nodiscard]] jmethodID staticMethodId(const char* method, const std::string& signature) const;

    const char* name_;
    JavaObject class_;
    std::string lastConstructorSignature_;
    jmethodID lastConstructor_ = nullptr;
};

/// `new className(values...)`.
template <class... Values>
[[nodiscard]] JavaObject newObject(JNIEnv* env, const char* className, const Values&... values) {
    return JavaClass(env, className).create(values...);
}

/// The text as a String object, for a list or a map.
[[nodiscard]] JavaObject newStringObject(JNIEnv* env, const std::string& text);

/// An argument of a native that may be null or an instance of `className`, which it is then taken as. Any other object
/// raises an IllegalArgumentException that names the class.
[[nodiscard]] JavaObject argumentOfClass(JNIEnv* env, jobject argument, const char* className);

/*
 * Carries out calls, field access and object creation on Java objects, with signatures built from
 * argument types and class labels. JavaArguments gathers the values, methodId or fieldId resolves
 * the member, and adopt takes over a returned reference once it has checked for a Java exception.
 * A failed check throws PendingJavaException, so callers need a frame above them that catches it.
 */
#include "jni/support/JavaObject.h"

#include <algorithm>

#include "jni/support/Strings.h"

namespace {

constexpr char kClassClass[] = "java/lang/Class";
constexpr char kIllegalArgumentClass[] = "java/lang/IllegalArgumentException";

std::string signatureOf(const char* className) {
    const bool isArray = className[0] == '[';
    return isArray ? className : "L" + std::string(className) + ";";
}

}  // namespace

// Frees only the strings and arrays that add created. The slot of any other argument is null, and
// a JavaObject keeps its own reference.
JavaArguments::~JavaArguments() {
    for (jobject temporary : temporaries_) {
        if (temporary) env_->DeleteLocalRef(temporary);
    }
}

void JavaArguments::add(const std::string& text) {
    addTemporary(kStringClass, newString(env_, text));
}

void JavaArguments::add(const JavaObject& object) {
    next(signatureOf(object.className())).l = object.get();
}

void JavaArguments::addTemporary(const char* className, jobject reference) {
    // Stored before next raises count_, so that the reference has the same index here as in
    // values_.
    temporaries_[count_] = reference;
    next(signatureOf(className)).l = reference;
}

// Extending the signature and handing out the slot in one step keeps types and values in the same
// order. The constructor's static_assert bounds the index.
jvalue& JavaArguments::next(const std::string& type) {
    types_ += type;
    return values_[count_++];
}

// The extra local reference lets the destructor delete what it holds without taking away the
// caller's.
JavaObject::JavaObject(JNIEnv* env, jobject object, const char* className)
    : env_(env), reference_(object ? checked(env, env->NewLocalRef(object)) : nullptr), className_(className) {}

JavaObject JavaObject::adopt(JNIEnv* env, jobject reference, const char* className) {
    // Starts out null, because passing the reference to the constructor would make a second one
    // instead of taking over this one.
    JavaObject object(env, nullptr, className);
    object.reference_ = checked(env, reference);
    return object;
}

JavaObject::JavaObject(JavaObject&& other) noexcept
    : env_(other.env_), reference_(other.release()), className_(other.className_) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    // Swapping leaves the old reference with other, whose destructor frees it, and makes
    // self-assignment harmless.
    std::swap(env_, other.env_);
    std::swap(reference_, other.reference_);
    std::swap(className_, other.className_);
    return *this;
}

JavaObject::~JavaObject() {
    if (reference_) env_->DeleteLocalRef(reference_);
}

void JavaObject::setField(const char* name, const JavaObject& value) const {
    const jfieldID id = fieldId(name, signatureOf(value.className()));
    env_->SetObjectField(reference_, id, value.get());
}

std::optional<std::string> JavaObject::text() const {
    // The class has to be tested before the cast below, which checks nothing itself.
    if (!reference_ || !JavaClass(env_, kStringClass).isInstance(*this)) return std::nullopt;
    return readString(env_, static_cast<jstring>(reference_));
}

jsize JavaObject::arrayLength() const {
    return reference_ ? env_->GetArrayLength(static_cast<jarray>(reference_)) : 0;
}

JavaObject JavaObject::arrayElement(jsize index) const {
    return adopt(env_, env_->GetObjectArrayElement(static_cast<jobjectArray>(reference_), index), kObjectClass);
}

jmethodID JavaObject::methodId(const char* name, const std::string& signature) const {
    // The lookup goes by the object's actual class, not its label. It also stops a null object
    // here, before a caller can use the reference in a JNI call.
    const JavaObject type = actualClass(name);
    return checked(env_, env_->GetMethodID(static_cast<jclass>(type.get()), name, signature.c_str()));
}

JavaObject JavaObject::callObjectWith(const char* method, const char* resultClass,
                                      const JavaArguments& arguments) const {
    const jmethodID id = methodId(method, arguments.signature(signatureOf(resultClass)));
    return adopt(env_, env_->CallObjectMethodA(reference_, id, arguments.values()), resultClass);
}

jfieldID JavaObject::fieldId(const char* name, const std::string& signature) const {
    const JavaObject type = actualClass(name);
    return checked(env_, env_->GetFieldID(static_cast<jclass>(type.get()), name, signature.c_str()));
}

JavaObject JavaObject::actualClass(const char* wantedMember) const {
    if (!reference_) {
        // The member's name becomes the exception's message. A default-constructed object has no
        // environment to raise it through.
        if (env_) raiseInJava(env_, "java/lang/NullPointerException", wantedMember);
        throw PendingJavaException();
    }
    return adopt(env_, env_->GetObjectClass(reference_), kClassClass);
}

// An unknown class throws here by way of adopt, so a constructed JavaClass starts with a class to
// work on.
JavaClass::JavaClass(JNIEnv* env, const char* name)
    : name_(name), class_(JavaObject::adopt(env, env->FindClass(name), kClassClass)) {}

JavaObject JavaClass::enumConstant(const char* constantName) const {
    // An enum constant is a static field whose type is the enum class itself, hence the signature
    // made from name_.
    const jfieldID id = checked(env(), env()->GetStaticFieldID(get(), constantName, signatureOf(name_).c_str()));
    return JavaObject::adopt(env(), env()->GetStaticObjectField(get(), id), name_);
}

jmethodID JavaClass::methodId(const char* method, const char* signature) const {
    return checked(env(), env()->GetMethodID(get(), method, signature));
}

bool JavaClass::isInstance(const JavaObject& object) const {
    // JNI counts null as an instance of every class, so null is ruled out first.
    return object && env()->IsInstanceOf(object.get(), get());
}

JavaObject JavaClass::createWith(const JavaArguments& arguments) {
    // Objects made in a row with the same argument types share one lookup; three doubles give
    // (DDD)V each time. The signature is stored only after the lookup has succeeded, so it always
    // matches the cached constructor.
    if (std::string signature = arguments.signature("V"); signature != lastConstructorSignature_) {
        lastConstructor_ = methodId("<init>", signature.c_str());
        lastConstructorSignature_ = std::move(signature);
    }
    return JavaObject::adopt(env(), env()->NewObjectA(get(), lastConstructor_, arguments.values()), name_);
}

jmethodID JavaClass::staticMethodId(const char* method, const std::string& signature) const {
    return checked(env(), env()->GetStaticMethodID(get(), method, signature.c_str()));
}

JavaObject newStringObject(JNIEnv* env, const std::string& text) {
    return JavaObject::adopt(env, newString(env, text), kStringClass);
}

JavaObject argumentOfClass(JNIEnv* env, jobject argument, const char* className) {
    JavaObject object(env, argument, className);
    // Null skips the class lookup, and instances of subclasses pass.
    if (object && !JavaClass(env, className).isInstance(object)) {
        std::string javaName = className;
        // Java writes class names with dots, so java/util/ArrayList reads java.util.ArrayList in
        // the message.
        std::replace(javaName.begin(), javaName.end(), '/', '.');
        raiseInJava(env, kIllegalArgumentClass, ("expected null or a " + javaName).c_str());
        throw PendingJavaException();
    }
    return object;
}

// The failures of a virtual machine, which a real one cannot be made to show. tests/java/ covers the rest.

#include <gtest/gtest.h>

#include "jni/support/Guard.h"
#include "jni/support/Vm.h"

namespace {

/// A machine that has no environment for any thread.
class RefusingVm : public testing::Test {
protected:
    RefusingVm() {
        functions.GetEnv = [](JavaVM*, void**, jint) -> jint { return JNI_EVERSION; };
        functions.AttachCurrentThread = [](JavaVM*, void**, void*) -> jint { return JNI_ENOMEM; };
    }
    ~RefusingVm() override { g_jvm = nullptr; }

    JNIInvokeInterface_ functions{};
    JavaVM vm{&functions};
};

TEST_F(RefusingVm, FailsTheLoadButIsRemembered) {
    EXPECT_EQ(getJavaVM(), nullptr);
    EXPECT_EQ(JNI_OnLoad(&vm, nullptr), -1);
    EXPECT_EQ(getJavaVM(), &vm);
}

TEST_F(RefusingVm, ACallToTheHostIsLoggedAndSkipped) {
    JNI_OnLoad(&vm, nullptr);
    testing::internal::CaptureStderr();
    for (const LogPriority priority : {LogPriority::kInfo, LogPriority::kError}) {
        callHost(priority, [](JNIEnv*) { ADD_FAILURE() << "called without an environment"; });
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "I/AttachCurrentThread: Failure\nE/AttachCurrentThread: Failure\n");
}

}  // namespace

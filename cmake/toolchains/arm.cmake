# 32-bit ARM: ARMv7 with VFP, the processor of armeabi-v7a phones (Debian passes floating point in registers).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(QJ_DEBIAN_ARCHITECTURE armhf)
set(QJ_EMULATOR qemu-arm-static)
include("${CMAKE_CURRENT_LIST_DIR}/DebianArm.cmake")

# GCC notes every call whose argument passing changed in GCC 7.1; nothing here links code built before that.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

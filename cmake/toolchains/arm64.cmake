# 64-bit ARM, as arm64-v8a phones run.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(QJ_DEBIAN_ARCHITECTURE arm64)
set(QJ_EMULATOR qemu-aarch64-static)
include("${CMAKE_CURRENT_LIST_DIR}/DebianArm.cmake")

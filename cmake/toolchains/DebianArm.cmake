# Included by arm.cmake and arm64.cmake, which set CMAKE_SYSTEM_PROCESSOR, CMAKE_LIBRARY_ARCHITECTURE (the compiler's
# prefix too), QJ_DEBIAN_ARCHITECTURE and QJ_EMULATOR. Builds with Debian's cross compiler against the sysroot that
# scripts/test makes under build/, and runs the programs that it builds under the emulator. Tools such as protoc and
# javac are this machine's.
set(CMAKE_SYSTEM_NAME Linux)
get_filename_component(CMAKE_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../../build/sysroot-${QJ_DEBIAN_ARCHITECTURE}" ABSOLUTE)
set(CMAKE_C_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-gcc)
set(CMAKE_CXX_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QJ_EMULATOR} -L "${CMAKE_SYSROOT}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

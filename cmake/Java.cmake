find_package(Java 11 REQUIRED COMPONENTS Runtime Development)

set(QJ_JAR_FOLDER "${PROJECT_BINARY_DIR}/java")
set(QJ_JNI_HEADER_FOLDER "${PROJECT_BINARY_DIR}/java/include")

add_library(dep::jni INTERFACE IMPORTED)
target_include_directories(dep::jni INTERFACE "${QJ_JNI_HEADER_FOLDER}")
file(MAKE_DIRECTORY "${QJ_JNI_HEADER_FOLDER}")
if(NOT ANDROID)
    # Only the headers are needed, so take those of the JDK whose compiler is used. They suit every Linux processor, so
    # a cross build takes them from this machine too.
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
    cmake_path(GET javac PARENT_PATH jdk_programs)
    find_path(JNI_INCLUDE_DIR jni.h HINTS "${jdk_programs}/../include" REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    find_path(JNI_MD_INCLUDE_DIR jni_md.h HINTS "${JNI_INCLUDE_DIR}" PATH_SUFFIXES linux
              REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    target_include_directories(dep::jni INTERFACE "${JNI_INCLUDE_DIR}" "${JNI_MD_INCLUDE_DIR}")
endif()

# Makes the target <name>_jar, which compiles every Java source below FOLDERS into java/<name>.jar, against the jars of
# the targets that it USES and the LIBRARIES. Classes named Jni* declare natives and get a header for dep::jni.
function(qj_jar name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LIBRARIES;OPTIONS" ${ARGN})
    set(sources "")
    set(headers "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.java")
        foreach(source IN LISTS found)
            list(APPEND sources "${folder}/${source}")
            if(NOT source MATCHES "Test\\.java$" AND source MATCHES "^(.*/Jni[A-Za-z]+)\\.java$")
                string(REPLACE "/" "_" header "${CMAKE_MATCH_1}.h")
                list(APPEND headers "${QJ_JNI_HEADER_FOLDER}/${header}")
            endif()
        endforeach()
    endforeach()

    list(TRANSFORM ARG_USES REPLACE "(.+)" "${QJ_JAR_FOLDER}/\\1.jar" OUTPUT_VARIABLE used_jars)
    list(TRANSFORM ARG_USES APPEND "_jar" OUTPUT_VARIABLE used_targets)
    string(JOIN ":" class_path ${used_jars} ${ARG_LIBRARIES} "${QJ_JAR_FOLDER}/${name}/classes")
    set(work "${QJ_JAR_FOLDER}/${name}")
    set(jar "${QJ_JAR_FOLDER}/${name}.jar")

    # A header that has not changed keeps its time, so a change of Java code alone compiles no C++.
    set(publish_headers "")
    if(headers)
        string(REPLACE "${QJ_JNI_HEADER_FOLDER}" "${work}/headers" fresh_headers "${headers}")
        set(publish_headers COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${fresh_headers} "${QJ_JNI_HEADER_FOLDER}")
    endif()

    add_custom_command(
        OUTPUT "${jar}"
        BYPRODUCTS ${headers}
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${work}"
        COMMAND "${Java_JAVAC_EXECUTABLE}" -encoding UTF-8 -g -Xlint:all,-options,-path $<$<BOOL:${QJ_WERROR}>:-Werror>
                -parameters -proc:none ${ARG_OPTIONS} -cp "${class_path}" -d "${work}/classes" -h "${work}/headers" ${sources}
        ${publish_headers}
        COMMAND "${Java_JAR_EXECUTABLE}" cf "${jar}" -C "${work}/classes" .
        DEPENDS ${sources} ${used_jars} ${used_targets}
        COMMENT "Building ${name}.jar"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${name}_jar ALL DEPENDS "${jar}")
endfunction()

# For a target that defines the natives of a jar. A definition whose parameters differ from the Java declaration would
# be a mere C++ overload, which nothing calls: make that an error.
function(qj_defines_natives target jar)
    add_dependencies(${target} ${jar}_jar)
    target_link_libraries(${target} PUBLIC dep::jni)
    target_compile_options(${target} PRIVATE
        $<IF:$<CXX_COMPILER_ID:GNU>,-Werror=missing-declarations,-Werror=missing-prototypes>)
endfunction()

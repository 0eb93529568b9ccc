# Sets `variable` to every C++ source in and below `folder`.
function(qj_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the object library qj_<name> from src/<name>/, and qj::<name>, which links its objects and those of the
# modules it USES. Modules are not archives, because a linker drops an archive's unreferenced registrations and natives.
function(qj_module name)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES;SOURCES" ${ARGN})
    qj_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    add_library(qj_${name} OBJECT ${sources} ${ARG_SOURCES})
    target_include_directories(qj_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(qj_${name} PUBLIC ${ARG_LIBRARIES})

    add_library(qj_${name}_linked INTERFACE)
    add_library(qj::${name} ALIAS qj_${name}_linked)
    target_sources(qj_${name}_linked INTERFACE $<TARGET_OBJECTS:qj_${name}>)
    target_link_libraries(qj_${name}_linked INTERFACE qj_${name})

    foreach(used IN LISTS ARG_USES)
        target_link_libraries(qj_${name} PUBLIC qj_${used})
        target_link_libraries(qj_${name}_linked INTERFACE qj::${used})
    endforeach()
endfunction()

# Lets `target` include "ShaderSources.h", which holds the text of every GLSL shader in `folder`.
function(qj_embed_shaders target folder)
    file(GLOB shaders CONFIGURE_DEPENDS "${folder}/*")
    set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedShaders.cmake")
    set(header "${CMAKE_CURRENT_BINARY_DIR}/shaders/ShaderSources.h")
    add_custom_command(OUTPUT "${header}" DEPENDS "${script}" ${shaders} COMMENT "Embedding the shaders" VERBATIM
                       COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${folder}" "-DOUTPUT=${header}" -P "${script}")
    target_sources(${target} PRIVATE "${header}")
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/shaders")
endfunction()

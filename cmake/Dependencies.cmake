# One imported target, dep::<name>, for each third-party library that the engine calls.

function(qj_dependency name)
    cmake_parse_arguments(ARG "" "HEADER" "LIBRARIES;DEFINITIONS" ${ARGN})
    add_library(dep::${name} INTERFACE IMPORTED)
    find_path(${name}_INCLUDE_DIR ${ARG_HEADER} REQUIRED)
    target_include_directories(dep::${name} INTERFACE "${${name}_INCLUDE_DIR}")
    target_compile_definitions(dep::${name} INTERFACE ${ARG_DEFINITIONS})
    foreach(library IN LISTS ARG_LIBRARIES)
        find_library(${library}_LIBRARY ${library} REQUIRED)
        target_link_libraries(dep::${name} INTERFACE "${${library}_LIBRARY}")
    endforeach()
endfunction()

qj_dependency(gles HEADER GLES2/gl2.h LIBRARIES GLESv2)
qj_dependency(osg HEADER osg/Matrixf LIBRARIES osg)
qj_dependency(geos HEADER geos/io/WKTReader.h LIBRARIES geos DEFINITIONS USE_UNSTABLE_GEOS_CPP_API)
qj_dependency(cjson HEADER cjson/cJSON.h LIBRARIES cjson)
qj_dependency(picojson HEADER picojson.h)
qj_dependency(stb HEADER stb/stb_image.h LIBRARIES stb)
qj_dependency(tinygltf HEADER tiny_gltf.h LIBRARIES tinygltf)

find_package(Protobuf REQUIRED)

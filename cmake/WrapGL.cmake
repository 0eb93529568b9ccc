# Makes every GL ES 2 call in `target` run inside a `guard`, a class that the header `guard_header` declares.
function(qj_wrap_gl target guard guard_header)
    find_file(QJ_GLES2_HEADER GLES2/gl2.h REQUIRED)
    file(STRINGS "${QJ_GLES2_HEADER}" prototypes REGEX "^GL_APICALL ")

    set(wrappers "#include <GLES2/gl2.h>\n#include \"${guard_header}\"\n")
    foreach(prototype IN LISTS prototypes)
        if(NOT prototype MATCHES "^GL_APICALL (.*)GL_APIENTRY (gl[A-Za-z0-9]+) \\((.*)\\)")
            continue()
        endif()
        set(result "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        set(parameters "${CMAKE_MATCH_3}")
        string(REGEX REPLACE "[^,]*[ *]" "" arguments "${parameters}")
        string(REGEX REPLACE "^void$" "" arguments "${arguments}")
        string(APPEND wrappers
               "extern \"C\" ${result}__real_${name}(${parameters});\n"
               "extern \"C\" ${result}__wrap_${name}(${parameters}) {\n"
               "    const ${guard} guard;\n"
               "    return __real_${name}(${arguments});\n"
               "}\n")
        target_link_options(${target} PRIVATE "LINKER:--wrap=${name}")
    endforeach()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_gl_wrappers.cpp")
    file(GENERATE OUTPUT "${source}" CONTENT "${wrappers}")
    target_sources(${target} PRIVATE "${source}")
endfunction()

# Run as a script, with FOLDER and OUTPUT set: writes a header with one string constant for each shader in FOLDER.
# Name.vert becomes kName_Vertex and Name.frag kName_Fragement. A line `#include "File"` is replaced by that file.

function(read_shader variable name)
    file(READ "${FOLDER}/${name}" text)
    while(text MATCHES "#include \"([^\"]+)\"\n")
        set(directive "${CMAKE_MATCH_0}")
        read_shader(included "${CMAKE_MATCH_1}")
        string(REPLACE "${directive}" "${included}" text "${text}")
    endwhile()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(suffix.vert Vertex)
set(suffix.frag Fragement)
# These files have a suffix of their own.
set(suffix.BG_TextureShader20.frag Fragment)
set(suffix.RenderToDepthShader20.frag Fragment)
set(suffix.DrawDepthTexShader20.frag Frag)

set(header "// Generated from the GLSL files by cmake/EmbedShaders.cmake.\n#pragma once\n")
file(GLOB shaders RELATIVE "${FOLDER}" "${FOLDER}/*.vert" "${FOLDER}/*.frag")
foreach(shader IN LISTS shaders)
    get_filename_component(stem "${shader}" NAME_WE)
    get_filename_component(extension "${shader}" EXT)
    set(suffix "${suffix${extension}}")
    if(DEFINED suffix.${shader})
        set(suffix "${suffix.${shader}}")
    endif()
    read_shader(text "${shader}")
    # Comments hold apostrophes, which the character set of GLSL ES 1.00 lacks.
    string(REGEX REPLACE " *//[^\n]*" "" text "${text}")
    string(APPEND header "\ninline constexpr char k${stem}_${suffix}[] = R\"glsl(${text})glsl\";\n")
endforeach()
file(WRITE "${OUTPUT}" "${header}")

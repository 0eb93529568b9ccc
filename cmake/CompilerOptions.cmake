set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

option(QJ_WERROR "Treat warnings as errors" ON)
add_compile_options(-Wall -Wextra -Wshadow $<$<BOOL:${QJ_WERROR}>:-Werror>)

# Every ARM64 has fused multiply-add, which would break the exact comparisons of the geometry code.
add_compile_options(-ffp-contract=off)

# GCC 12's vectorizer drops the rounding when two neighbouring doubles go to float and back.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>)

# The library exports all its symbols, but nobody replaces them: calls inside it may be inlined.
add_compile_options(-fno-semantic-interposition)

if(QJ_SANITIZE)
    set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -funsigned-char)
    add_link_options(${sanitizers})
endif()

if(QJ_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

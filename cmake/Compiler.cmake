set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave out the fields whose defaults are wanted.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 sees overlapping copies in plain std::string concatenation where there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Stored solutions replay physics, which must round the same way on every processor.
add_compile_options(-ffp-contract=off)

set(VORPELD_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VORPELD_SANITIZE)
    add_compile_options(-fsanitize=${VORPELD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumentation makes GCC warn about the standard library's own code.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VORPELD_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

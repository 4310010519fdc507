# vorpeld_floor(<name> <folder> [what it stands on...]): one library from all sources below src/<folder>.
#
# A floor does not see src/ as a whole, only a link to its own folder and those of the floors that it
# stands on. An include from above or from the side therefore fails to build.
function(vorpeld_floor name folder)
    set(view ${PROJECT_BINARY_DIR}/floors/${name}/src)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

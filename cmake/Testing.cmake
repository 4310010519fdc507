enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# vorpeld_tests(<name> <folder> [libraries...]): one test program from all sources below a folder.
function(vorpeld_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

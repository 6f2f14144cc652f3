# How folders become libraries and test programs. Sources are globbed, so a new file needs no edit here.
include(GoogleTest)

set(BRENVALE_EMPTY_SOURCE ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)

# Standard headers are most of what the compiler reads, so g++ gets them precompiled. The clang build
# goes without: it is the one that catches a missing include, and clang-tidy reads its commands.
function(brenvale_precompile target source)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(${target} REUSE_FROM ${source})
    endif()
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(standard_headers <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory>
        <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)
    add_library(standard_headers OBJECT ${BRENVALE_EMPTY_SOURCE})
    target_precompile_headers(standard_headers PRIVATE ${standard_headers})
    add_library(test_headers OBJECT ${BRENVALE_EMPTY_SOURCE})
    target_precompile_headers(test_headers PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
    # A precompiled header is only used under the macros it was made with; SDL and GoogleTest bring these.
    target_compile_definitions(test_headers PRIVATE GTEST_HAS_PTHREAD=1)
    add_compile_definitions(_REENTRANT)
endif()

# A static library of every source below `folder` (relative to the repository, or absolute), except those in
# test/ and plugin/ folders.
function(brenvale_library target folder)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE source)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)(test|plugin)/|(^|/)main\\.cpp$")
    list(TRANSFORM sources PREPEND ${source}/)
    add_library(${target} STATIC ${sources} ${BRENVALE_EMPTY_SOURCE})
    if(folder MATCHES "^tests/")
        brenvale_precompile(${target} test_headers)
    else()
        brenvale_precompile(${target} standard_headers)
    endif()
endfunction()

# A test program of the given sources, linked to the libraries that follow.
function(brenvale_test target sources)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARGN} test_support GTest::gtest_main)
    brenvale_precompile(${target} test_headers)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# One program for each folder/<name>/test, called <prefix>_<name>_test.
function(brenvale_tests_below folder prefix)
    file(GLOB test_folders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/test)
    foreach(test_folder IN LISTS test_folders)
        file(GLOB sources CONFIGURE_DEPENDS ${test_folder}/*.cpp)
        string(REGEX REPLACE ".*/([^/]+)/test$" "\\1" name ${test_folder})
        string(REPLACE "-" "_" name ${name})
        if(sources)
            brenvale_test(${prefix}_${name}_test "${sources}" ${ARGN})
        endif()
    endforeach()
endfunction()

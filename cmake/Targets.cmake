# How libraries, programs and tests are declared. A target takes every .cpp file under its FOLDERS, so adding a file
# needs no change here. ON names this project's libraries that it builds on, USES the third-party ones.

include(GoogleTest)

# Two precompiled headers serve every target: the standard library, and the same with the test framework.
set(standard_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(empty_source ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
add_library(standard_pch OBJECT ${empty_source})
target_precompile_headers(standard_pch PRIVATE ${standard_headers})
add_library(test_pch OBJECT ${empty_source})
target_precompile_headers(test_pch PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

# Adds the folders' sources to the target. Presets that compile files in batches take up to twelve at a time, never
# from two folders, so file-local names need only be unique within their own folder.
function(twinforge_add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(LENGTH seen_in_${folder} position)
        list(APPEND seen_in_${folder} ${source})
        math(EXPR batch "${position} / 12")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
    target_sources(${target} PRIVATE ${empty_source} ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Components register themselves from static objects that nothing refers to, which a linker would drop from an
# archive. So a library is a set of objects, and `<name>_whole` hands all of them to whatever builds on it.
function(twinforge_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;ON;USES" ${ARGN})
    list(TRANSFORM arg_ON APPEND _whole)
    add_library(${name} OBJECT)
    twinforge_add_folders(${name} ${arg_FOLDERS})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM standard_pch)
    add_library(${name}_whole INTERFACE)
    target_link_libraries(${name}_whole INTERFACE ${name} $<TARGET_OBJECTS:${name}> ${arg_ON})
endfunction()

function(twinforge_program name)
    cmake_parse_arguments(arg "" "MAIN" "ON;USES" ${ARGN})
    list(TRANSFORM arg_ON APPEND _whole)
    add_executable(${name} ${arg_MAIN})
    target_link_libraries(${name} PRIVATE ${arg_ON} ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM standard_pch)
endfunction()

function(twinforge_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;ON;USES" ${ARGN})
    list(TRANSFORM arg_ON APPEND _whole)
    add_executable(${name})
    twinforge_add_folders(${name} ${arg_FOLDERS})
    target_link_libraries(${name} PRIVATE ${arg_ON} ${arg_USES} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM test_pch)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

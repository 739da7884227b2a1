# Every target is "all the sources under these folders" and shares one precompiled header.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_compile_options(-pthread)
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# quorvex_target(<name> FOLDERS <folder>... [EXCLUDE <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
function(quorvex_target name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_sources(${name} PRIVATE ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(quorvex_library name)
    add_library(${name} STATIC)
    quorvex_target(${name} ${ARGN})
endfunction()

function(quorvex_program name)
    add_executable(${name})
    if(QUORVEX_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/sanitize/KeepLibrariesLoaded.cpp)
    endif()
    quorvex_target(${name} ${ARGN})
endfunction()

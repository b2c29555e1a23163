# How folders become targets. Sources are found by folder, so a new file needs no edit here.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
# Vectors start at zero and rotations at the identity, also when declared without an initialiser.
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

set(TAUTLINE_PRECOMPILED
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Precompiles the headers above and any others given. The compiler's output is never the same twice, so ccache is
# given a summary of it to compare instead.
function(tautline_precompile target)
    target_precompile_headers(${target} PRIVATE ${TAUTLINE_PRECOMPILED} ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${TAUTLINE_PRECOMPILED} ${ARGN} ${glm_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

function(tautline_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A layer: every source in the folder of that name, on top of the layer named after it.
function(tautline_layer name)
    tautline_sources(sources ${name})
    add_library(${name} STATIC ${sources} ${name}/${name}.h)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    tautline_precompile(${name})
endfunction()

# A program: every source in FOLDERS, linked with LIBRARIES and all three layers. The layers go in whole, because
# types and start-up hooks register themselves and nothing else may refer to them.
function(tautline_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
    tautline_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE game ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,game,framework,engine")
endfunction()

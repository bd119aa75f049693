file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")

# The standard library, glm and fmt are compiled once for the game, and once more with GoogleTest for the tests.
set(common_headers
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${common_headers})
add_library(precompiled_for_tests OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled_for_tests PRIVATE ${common_headers} <gmock/gmock.h>)
target_compile_options(precompiled_for_tests PRIVATE -O0)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

# Gives `target` every source file under `folder`. UNOPTIMISED is for tests and tools, which take longer to optimise
# than to run.
function(vow_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/precompiled.cpp ${sources})
  if("UNOPTIMISED" IN_LIST ARGN)
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM precompiled_for_tests)
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

function(vow_library target folder)
  add_library(${target} STATIC)
  vow_sources(${target} ${folder} ${ARGN})
endfunction()

function(vow_executable target folder)
  add_executable(${target})
  vow_sources(${target} ${folder} ${ARGN})
endfunction()

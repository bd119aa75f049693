# The standard library, glm and fmt are compiled once, for every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source file under `folder`.
function(vow_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/precompiled.cpp ${sources})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(vow_library target folder)
  add_library(${target} STATIC)
  vow_sources(${target} ${folder})
endfunction()

function(vow_executable target folder)
  add_executable(${target})
  vow_sources(${target} ${folder})
endfunction()

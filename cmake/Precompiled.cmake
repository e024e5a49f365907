# Precompiled headers for the targets where most sources parse the same heavy headers.
# Only headers of the system and of Debian's packages go in: they never change, so a
# precompiled header is built once per target and stays valid (and cached) while the
# project's own headers are edited.

set(TOLVANE_PCH_STANDARD
  <algorithm> <cstdint> <filesystem> <functional> <map> <memory> <optional> <sstream>
  <string> <string_view> <unordered_map> <vector>)

# The compiler cache can store precompiled headers and the objects built with them when
# gcc hands it the header through the preprocessed output and clang leaves the build time
# out of the header (the launcher sets the matching sloppiness).
if(CCACHE_PROGRAM)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
  endif()
endif()
# A precompiled header the compiler cannot use would silently cost the time it saves.
add_compile_options(-Winvalid-pch)

# The client and the codec library: nearly every source reads or writes Json.
function(tolvane_precompile_libraries)
  foreach(target engine_codec tolvane_client)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED)_LIBRARY$")
      target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> ${TOLVANE_PCH_STANDARD})
    endif()
  endforeach()
endfunction()

# Every test binary reuses one precompiled header of GoogleTest, Json and the standard
# headers, built once by this object library. A header is only usable with the macros it
# was built with: SDL's compile flags define _REENTRANT, which glibc's headers test, so the
# header and every test define it (tolvane_test adds it).
set(TOLVANE_TEST_PCH_SOURCE ${PROJECT_BINARY_DIR}/tolvane_test_pch.cpp)
file(CONFIGURE OUTPUT ${TOLVANE_TEST_PCH_SOURCE} CONTENT "// The precompiled header of the tests is built with this empty source.\n")
add_library(tolvane_test_pch OBJECT EXCLUDE_FROM_ALL ${TOLVANE_TEST_PCH_SOURCE})
target_link_libraries(tolvane_test_pch PRIVATE GTest::gmock GTest::gtest nlohmann_json::nlohmann_json)
target_compile_definitions(tolvane_test_pch PRIVATE _REENTRANT)
target_compile_options(tolvane_test_pch PRIVATE ${TOLVANE_TEST_OPTIMIZATION})
target_precompile_headers(tolvane_test_pch PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> ${TOLVANE_PCH_STANDARD})

# Helpers shared by every CMakeLists of the tree.
include(GoogleTest)

# Adds every direct sub-folder of the current folder that has a CMakeLists.txt.
# Modules are discovered, so adding one never touches a parent's list.
function(tolvane_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The project's libraries are static, unless TOLVANE_SHARED_LIBS asks for shared ones: under
# the sanitizers each test program that linked the whole client in statically took several
# hundred megabytes of disk and gigabytes of memory to link, and a hundred of them linked
# together could exhaust the machine.
if(TOLVANE_SHARED_LIBS)
  set(TOLVANE_LIBRARY_TYPE SHARED)
else()
  set(TOLVANE_LIBRARY_TYPE STATIC)
endif()

# tolvane_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
function(tolvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} ${TOLVANE_LIBRARY_TYPE} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# The tests' own sources are compiled without optimisation: the code they test is the
# libraries', built as the configuration says, and a test source costs a half less to compile.
set(TOLVANE_TEST_OPTIMIZATION $<$<CONFIG:RelWithDebInfo,Release>:-O0>)

# tolvane_test(name SOURCES ... LIBS ... [LABEL label]): one GoogleTest binary, registered with
# CTest (its tests under the label, when one is given).
# Tests run headless: dummy video and audio drivers, software renderer.
set(TOLVANE_TEST_ENV
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
  TOLVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}
  TOLVANE_BINARY_DIR=${PROJECT_BINARY_DIR}
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
function(tolvane_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE _REENTRANT)
  target_compile_options(${name} PRIVATE ${TOLVANE_TEST_OPTIMIZATION})
  target_precompile_headers(${name} REUSE_FROM tolvane_test_pch)
  # gtest_discover_tests splits a list-valued ENVIRONMENT into separate properties (only the
  # first variable would reach the test), so the variables are set by running through `env`.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${TOLVANE_TEST_ENV})
  set(labels)
  if(ARG_LABEL)
    set(labels LABELS ${ARG_LABEL})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 ${labels})
endfunction()

# tolvane_bench(name SOURCES ... LIBS ...): a Google Benchmark program (not run by ctest; the
# smoke run of scripts/bench-smoke runs each once, from the list bench/CMakeLists.txt writes).
function(tolvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TOLVANE_BENCH_PROGRAMS ${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# tolvane_fuzz(name SOURCES ... LIBS ... [SEEDS dir] [RUNS n]): a libFuzzer target; in the
# configurations that build them (fuzz, and asan beside the tests) ctest runs it over its seed
# corpus for a fixed, short number of runs (20000 unless RUNS says fewer for a slow target),
# under the label `fuzz`.
function(tolvane_fuzz name)
  cmake_parse_arguments(ARG "" "SEEDS;RUNS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  if(NOT TOLVANE_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      sh -c "mkdir -p '${corpus}' && '$<TARGET_FILE:${name}>' -runs=${ARG_RUNS} -max_len=65536 '${corpus}' '${ARG_SEEDS}'")
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

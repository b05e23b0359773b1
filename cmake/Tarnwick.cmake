# Helpers shared by every folder's CMakeLists.txt.

# tarnwick_subsystem(NAME DEPENDS lib...): a static library of the plug-in built from every
# .cpp/.h in the calling folder. Symbols are hidden: the plug-in shares its process with others
# and exports only its two entry points.
function(tarnwick_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# Every CTest test carries one of these labels (ctest -L unit, -LE bench, ...):
#   unit    GoogleTest binaries that exercise the code in-process
#   studio  runs of the real studio (scripts, screenshots)
#   fuzz    fuzz findings replayed, and the fuzz targets over their seeds
#   bench   one short run of every benchmark: it must run, its time is not checked
# The test tests_are_labelled (tests/check_labels.cmake) fails while any test lacks one.
set(TARNWICK_TEST_LABELS unit studio fuzz bench)

# How the tests' own sources are optimized (the code under test keeps the build type's flags).
set(TARNWICK_TEST_OPTIMIZE -Og CACHE STRING "Optimization flags of the test executables' own sources")

# The thread-sanitized pass of CI runs the tests whose names match ^finder_scan_, the tests of the
# one library that starts threads (tests/finder/scan/), and builds only what they run, the
# target finder_scan_tests: tarnwick_note_scan_test(TEST TARGET) adds TARGET to it when TEST is
# such a name.
function(tarnwick_note_scan_test test target)
  if(test MATCHES "^finder_scan_")
    if(NOT TARGET finder_scan_tests)
      add_custom_target(finder_scan_tests)
    endif()
    add_dependencies(finder_scan_tests ${target})
  endif()
endfunction()

# CTest starts the tests of higher COST first; a test without one costs 1. Long tests get a COST
# of their seconds, so that with many jobs they do not start last and hold the run up alone.
#
# tarnwick_test(NAME SOURCES file... LIBS lib... [LABEL label] [SHARDS n] [COST seconds]): one
# GoogleTest executable, one CTest entry (labelled unit unless another label is given), run
# offscreen so it needs no display. With SHARDS the executable's tests are dealt out to n CTest
# entries NAME_1of<n> ... NAME_<n>of<n> (GoogleTest's own sharding), which run side by side.
function(tarnwick_test name)
  cmake_parse_arguments(ARG "" "LABEL;SHARDS;COST" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  tarnwick_note_scan_test(${name} ${name})
  # A test's own sources only drive the code under test, which is built as the build type says;
  # optimizing GoogleTest's macros costs more than half of a build and gains the tests nothing.
  target_compile_options(${name} PRIVATE ${TARNWICK_TEST_OPTIMIZE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tw_testcommon GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TARNWICK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests"
                             TARNWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             TARNWICK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
                         LABELS ${ARG_LABEL} COST ${ARG_COST})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    set(test ${name}_${number}of${ARG_SHARDS})
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
                         TIMEOUT 600 LABELS ${ARG_LABEL} COST ${ARG_COST})
  endforeach()
endfunction()

# tarnwick_studio_test(NAME SCRIPT [OUT_DIR dir] [TIMEOUT seconds] [COST seconds] [ARGS arg...]):
# one CTest entry, labelled studio, that runs the bash SCRIPT against this build's studio (its
# first argument), offscreen, within TIMEOUT (default 300); with OUT_DIR its pictures land in that
# folder of this build folder (its second argument); ARGS follow. COST as for tarnwick_test
# (default 5: every one starts a studio).
function(tarnwick_studio_test name script)
  cmake_parse_arguments(ARG "" "OUT_DIR;TIMEOUT;COST" "ARGS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 5)
  endif()
  set(out "")
  if(ARG_OUT_DIR)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUT_DIR})
  endif()
  add_test(NAME ${name} COMMAND bash ${script} ${PROJECT_BINARY_DIR} ${out} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT}
                       LABELS studio COST ${ARG_COST})
endfunction()

# tarnwick_bench(NAME SOURCES file... LIBS lib... [SMOKE_FILTER regex] [COST seconds]): one Google
# Benchmark executable, and (with the tests) NAME_smoke, which runs every benchmark of it (or those
# the benchmark filter regex names, "-regex" for all others) once for a single iteration; COST as
# for tarnwick_test.
function(tarnwick_bench name)
  cmake_parse_arguments(ARG "" "SMOKE_FILTER;COST" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TARNWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(TARNWICK_TESTS)
    set(filter "")
    if(ARG_SMOKE_FILTER)
      set(filter "--benchmark_filter=${ARG_SMOKE_FILTER}")
    endif()
    add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0 ${filter})
    tarnwick_note_scan_test(${name}_smoke ${name})
    set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
                         LABELS bench COST ${ARG_COST})
  endif()
endfunction()

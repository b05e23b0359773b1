# TARNWICK_SANITIZE: the sanitizers every target of the build is compiled and linked with, the
# plug-in and the studio included, as a comma- or semicolon-separated list. Empty builds without.
#   -DTARNWICK_SANITIZE=address,undefined   memory errors, leaks and undefined behaviour
#   -DTARNWICK_SANITIZE=thread              data races (cannot be combined with address)
# A sanitizer joins by adding its name to TARNWICK_KNOWN_SANITIZERS below (and, when it needs one, a
# rule for what it cannot be combined with). Any report ends the process with an error, so a
# test that triggers one fails.
set(TARNWICK_SANITIZE "" CACHE STRING
    "Sanitizers to build everything with: address, undefined, thread (comma-separated; empty for none)")

set(TARNWICK_KNOWN_SANITIZERS address undefined thread)

string(REPLACE "," ";" _tarnwick_sanitizers "${TARNWICK_SANITIZE}")
list(REMOVE_DUPLICATES _tarnwick_sanitizers)
list(REMOVE_ITEM _tarnwick_sanitizers "")
foreach(s IN LISTS _tarnwick_sanitizers)
  if(NOT s IN_LIST TARNWICK_KNOWN_SANITIZERS)
    message(FATAL_ERROR "TARNWICK_SANITIZE: unknown sanitizer '${s}' (known: ${TARNWICK_KNOWN_SANITIZERS})")
  endif()
endforeach()
if("address" IN_LIST _tarnwick_sanitizers AND "thread" IN_LIST _tarnwick_sanitizers)
  message(FATAL_ERROR "TARNWICK_SANITIZE: address and thread cannot be combined")
endif()

if(_tarnwick_sanitizers)
  list(JOIN _tarnwick_sanitizers "," _tarnwick_sanitize_list)
  set(_tarnwick_sanitize_flags -fsanitize=${_tarnwick_sanitize_list} -fno-omit-frame-pointer)
  if("undefined" IN_LIST _tarnwick_sanitizers)
    list(APPEND _tarnwick_sanitize_flags -fno-sanitize-recover=undefined)
  endif()
  # clang links its sanitizer runtimes into executables only; shared libraries (the plug-in,
  # which links with --no-undefined) need the shared runtime to resolve them.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND _tarnwick_sanitize_flags -shared-libsan)
  endif()
  add_compile_options(${_tarnwick_sanitize_flags})
  add_link_options(${_tarnwick_sanitize_flags})
  message(STATUS "Sanitizers: ${_tarnwick_sanitize_list}")
endif()

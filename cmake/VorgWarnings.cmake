# SPDX-License-Identifier: MIT
# Compiler warnings, set per target so that a project embedding vorg keeps its own flags.
#   vorg_warnings(<target> [TEST_CODE])
#   vorg_directory_warnings(<dir> [TEST_CODE])   every compiled target defined in <dir>
# With VORG_WERROR the warnings are errors (./check and CI); users building with another
# compiler version get no failed build from a warning that version adds.

function(vorg_warnings target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_CODE" "" "")
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    set(flags -Wall -Wextra)
    if(VORG_WERROR)
      list(APPEND flags -Werror)
    endif()
    # GCC 12 and later inline std::string's operator+ at -O3 and then warn that the memcpy of
    # a string built as "literal" + std::to_string(n) may overlap itself (sizes near 2^63,
    # offset -3): a false positive from values the optimiser cannot bound, not a real copy.
    # The tests and benchmarks build their inputs that way; the generator's code is not
    # affected and keeps the warning.
    if(arg_TEST_CODE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
      list(APPEND flags $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
    endif()
  elseif(MSVC)
    set(flags /W4)
    if(VORG_WERROR)
      list(APPEND flags /WX)
    endif()
  endif()
  target_compile_options(${target} PRIVATE ${flags})
endfunction()

function(vorg_directory_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      vorg_warnings(${target} ${ARGN})
    endif()
  endforeach()
endfunction()

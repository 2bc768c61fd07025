# SPDX-License-Identifier: MIT
# Generates the grammar-file parser's tables (gram_tables.inc) from gram.y with vorg and the
# prototype gram_proto.cpp.in. Run as a script:
#   cmake -DVORG=<vorg binary> -DSOURCE=<src/reader> -DWORK=<scratch dir> -DMODE=update|check
#         -P gram_regen.cmake
# update writes the result over SOURCE/gram_tables.inc (only when it changed); check fails when
# the result differs from the committed file by one byte.
#
# The first line of the generated file is vorg's command line. To make it the same on every
# machine, vorg runs in the scratch directory on copies of its two inputs, with relative names
# and the fixed program name "vorg" (found through PATH), so the line always reads
#   /* vorg -LC -P gram_proto.cpp.in -o gram_tables.inc gram.y */
# and the temporary files and the header vorg writes for C++ stay in the scratch directory.
#
# The target regen-grammar builds vorg first, and vorg compiles the committed file. After a
# change that the committed file no longer compiles against (parser.cpp's side of perform(),
# say), run this script by hand with -DVORG= naming a vorg built before the change.

foreach(var VORG SOURCE WORK MODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "gram_regen.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT MODE STREQUAL "update" AND NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE must be update or check, not '${MODE}'")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/gram.y ${SOURCE}/gram_proto.cpp.in DESTINATION ${WORK})

get_filename_component(vorg_dir ${VORG} DIRECTORY)
get_filename_component(vorg_name ${VORG} NAME)
if(NOT vorg_name STREQUAL "vorg")
  message(FATAL_ERROR "the generator must be named vorg, not '${vorg_name}'")
endif()
set(ENV{PATH} "${vorg_dir}:$ENV{PATH}")
execute_process(
  COMMAND vorg -LC -P gram_proto.cpp.in -o gram_tables.inc gram.y
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
# gram.y has no conflict left unresolved and no warning: any report means it changed.
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "vorg failed on gram.y (status ${status}):\n${out}${err}")
endif()

set(generated ${WORK}/gram_tables.inc)
file(STRINGS ${generated} first LIMIT_COUNT 1)
if(NOT first STREQUAL "/* vorg -LC -P gram_proto.cpp.in -o gram_tables.inc gram.y */")
  message(FATAL_ERROR "unexpected command line in the generated file: ${first}")
endif()

set(committed ${SOURCE}/gram_tables.inc)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${generated} ${committed}
                RESULT_VARIABLE differs)
if(MODE STREQUAL "update")
  if(differs)
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${generated} ${committed})
    message(STATUS "Regenerated ${committed}")
  else()
    message(STATUS "${committed} is up to date")
  endif()
elseif(differs)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${committed} ${generated})
  endif()
  message(FATAL_ERROR "${committed} differs from what vorg generates from gram.y "
                      "(${generated}); rebuild with the target regen-grammar")
endif()

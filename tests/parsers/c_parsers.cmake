# SPDX-License-Identifier: MIT
# Compile-and-run tests of generated C and C++ parsers: every script in c_cases/ generates
# parsers with the vorg just built, compiles them with strict warnings and checks their output.
file(GLOB C_PARSER_CASES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/c_cases/*.sh)
foreach(script ${C_PARSER_CASES})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME parser.${name}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/c_run.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR} ${script})
endforeach()

# SPDX-License-Identifier: MIT
# Stress tests of the example parsers: a million tokens, 100,000 levels of nesting and random
# token streams, in C (always under AddressSanitizer and UBSan), C++ (under them in the
# sanitizer build) and Turbo Pascal (when fpc is present). The inputs are made at test time.
foreach(lang c cpp)
  add_test(NAME parser.stress_${lang}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/c_run.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_LIST_DIR}/stress_${lang}.sh)
  if(VORG_SANITIZE)
    set_tests_properties(parser.stress_${lang} PROPERTIES ENVIRONMENT STRESS_SANITIZE=1)
  endif()
endforeach()
find_program(STRESS_FPC fpc)
if(STRESS_FPC)
  add_test(NAME pascal.stress
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/stress_pascal.sh $<TARGET_FILE:vorg>
            ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/pascal_work/stress)
endif()
# Recovery after YYERROR in a rule reduced right after the error token ends (C, C++, Pascal).
add_test(NAME parser.stress_yyerror
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/c_run.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
          ${CMAKE_CURRENT_LIST_DIR}/stress_yyerror.sh)

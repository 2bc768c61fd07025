# SPDX-License-Identifier: MIT
# Differential tests: the C, C++ and Turbo Pascal parsers of one grammar run the same token
# streams in the plain, -t and -2 modes and must agree on every reduction, value, message,
# error count and yylex call (diff/run.sh). The grammars: the examples, the test grammars,
# random grammars, and the cases of diff/cases with their expected output.
add_executable(diffgen ${CMAKE_CURRENT_LIST_DIR}/diff/diffgen.cpp)
set(DIFF_RUN bash ${CMAKE_CURRENT_LIST_DIR}/diff/run.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
    $<TARGET_FILE:diffgen>)
set(DIFF_WORK ${CMAKE_CURRENT_BINARY_DIR}/diff_work)
file(GLOB DIFF_GRAMMARS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.y
     ${CMAKE_CURRENT_LIST_DIR}/grammars/*.y)
foreach(grammar ${DIFF_GRAMMARS})
  get_filename_component(name ${grammar} NAME_WE)
  add_test(NAME diff.grammar.${name} COMMAND ${DIFF_RUN} ${DIFF_WORK}/grammar-${name} ${grammar})
endforeach()
foreach(seed RANGE 1 8)
  add_test(NAME diff.random.${seed} COMMAND ${DIFF_RUN} ${DIFF_WORK}/random-${seed} --random ${seed})
endforeach()
file(GLOB DIFF_CASES LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/diff/cases/*)
foreach(case ${DIFF_CASES})
  get_filename_component(name ${case} NAME)
  add_test(NAME diff.case.${name} COMMAND ${DIFF_RUN} ${DIFF_WORK}/case-${name} --case ${case})
endforeach()

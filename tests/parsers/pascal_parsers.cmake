# SPDX-License-Identifier: MIT
# Compile-and-run tests of Turbo Pascal parsers: one test per folder under pascal_cases/,
# run by pascal_run.sh. They need the Free Pascal compiler and are skipped without it.
find_program(FPC_PROGRAM fpc)
if(FPC_PROGRAM)
  file(GLOB PASCAL_CASES LIST_DIRECTORIES true CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_LIST_DIR}/pascal_cases/*)
  foreach(case ${PASCAL_CASES})
    if(IS_DIRECTORY ${case})
      get_filename_component(name ${case} NAME)
      add_test(NAME pascal.${name}
               COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/pascal_run.sh $<TARGET_FILE:vorg> ${case}
                       ${CMAKE_CURRENT_BINARY_DIR}/pascal_work/${name})
      # A case whose folder holds a file "disabled" (saying why) is listed but not run.
      if(EXISTS ${case}/disabled)
        set_tests_properties(pascal.${name} PROPERTIES DISABLED TRUE)
      endif()
    endif()
  endforeach()
else()
  message(STATUS "fpc not found: the Turbo Pascal parser tests are skipped")
endif()
if(FPC_PROGRAM)
  add_test(NAME pascal.large_grammar
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/pascal_large.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/pascal_work/large_grammar)
endif()

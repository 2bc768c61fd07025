# SPDX-License-Identifier: MIT
# The parsers' fast lookup of actions and gotos agrees with a plain scan of the tables.
add_test(NAME parser.lookup
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lookup/run.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/lookup_work/c)
find_program(FPC_FOR_LOOKUP fpc)
if(FPC_FOR_LOOKUP)
  add_test(NAME pascal.lookup
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lookup/pascal.sh $<TARGET_FILE:vorg> ${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/lookup_work/pascal)
endif()

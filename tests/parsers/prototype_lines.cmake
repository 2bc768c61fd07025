# SPDX-License-Identifier: MIT
# The Turbo Pascal prototype's own line markers name the lines they stand before (C and C++
# line directives are computed by the generator).
add_test(NAME parser.prototype_lines
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/prototype_lines.sh ${PROJECT_SOURCE_DIR}/etc/yyparse.pas)

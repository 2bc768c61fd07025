# The prototypes' own line directives name the lines they stand before.
add_test(NAME parser.prototype_lines
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/prototype_lines.sh ${PROJECT_SOURCE_DIR}/etc/yyparse.c
          ${PROJECT_SOURCE_DIR}/etc/yyparse.cpp ${PROJECT_SOURCE_DIR}/etc/yyparse.pas)

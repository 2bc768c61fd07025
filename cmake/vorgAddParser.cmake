# SPDX-License-Identifier: MIT
# vorg_add_parser(<Name> GRAMMAR <file> [LANGUAGE C|CXX|PASCAL] [OUTPUT <file>] [HEADER <file>]
#                 [OPTIONS <vorg option>...])
#
# Adds the custom command that runs vorg on the grammar and sets, in the caller's scope:
#   VORG_<Name>_DEFINED        TRUE
#   VORG_<Name>_INPUT          the grammar file
#   VORG_<Name>_OUTPUTS        every file written: parser, header, listing, graph
#   VORG_<Name>_OUTPUT_SOURCE  the parser file
#   VORG_<Name>_OUTPUT_HEADER  the header file (empty for C without HEADER)
# so that add_executable(calc ${VORG_calc_OUTPUTS}) builds the parser.
#
# OPTIONS are vorg's other options: -2, -e, -l, -m, -q, -t, -v, -x, -X, -y, -g, -p PREFIX, -P
# PROTOTYPE, -V LISTING, -G GRAPH, -n FOCUS, -N PREFIX, -Y VARIABLE[=VALUE] (and the trace level
# -z N), grouped or not. Relative GRAMMAR paths and -P prototypes are taken from the current
# source directory, relative OUTPUT, HEADER, -V and -G files from the current binary directory.
# The parser file is <Name>.tab.c, .tab.cpp or .tab.pas unless OUTPUT names it; C writes a
# header only with HEADER, C++ and Turbo Pascal always (<Name>.tab.hpp, <Name>.tab.hp by
# default). -v in OPTIONS writes the listing to <Name>.output, -g the graph to <Name>.dot. The
# command reruns when the grammar, the -P prototype or vorg changes. File names and the language
# are set by the arguments above, so OPTIONS may not hold -o, -D, -d, -b, -L or -h.

function(vorg_add_parser name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "GRAMMAR;LANGUAGE;OUTPUT;HEADER" "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorg_add_parser(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_GRAMMAR)
    message(FATAL_ERROR "vorg_add_parser(${name}): GRAMMAR is required")
  endif()
  if(NOT arg_LANGUAGE)
    set(arg_LANGUAGE C)
  endif()
  if(arg_LANGUAGE STREQUAL "C")
    set(language_option "")
    set(source_ext c)
    set(header_ext h)
  elseif(arg_LANGUAGE STREQUAL "CXX")
    set(language_option -LC)
    set(source_ext cpp)
    set(header_ext hpp)
  elseif(arg_LANGUAGE STREQUAL "PASCAL")
    set(language_option -LP)
    set(source_ext pas)
    set(header_ext hp)
  else()
    message(FATAL_ERROR "vorg_add_parser(${name}): LANGUAGE must be C, CXX or PASCAL, "
                        "not '${arg_LANGUAGE}'")
  endif()

  get_filename_component(grammar "${arg_GRAMMAR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(source "${name}.tab.${source_ext}")
  if(arg_OUTPUT)
    set(source "${arg_OUTPUT}")
  endif()
  get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  set(header "")
  if(arg_HEADER)
    set(header "${arg_HEADER}")
  elseif(NOT arg_LANGUAGE STREQUAL "C")
    set(header "${name}.tab.${header_ext}")
  endif()
  if(header)
    get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()

  # Reads OPTIONS as vorg does (grouped letters; each letter that takes a value takes the next
  # argument), to find the files they name: the -P prototype becomes a dependency, the listing
  # and the graph outputs.
  set(options "")
  set(depends "${grammar}")
  set(listing "")
  set(graph "")
  # The letters still waiting for their values, in order (tested by its length: "n" alone
  # would be false).
  set(wanted "")
  # The option letters OPTIONS may hold: those that stand alone, and those that take a value.
  set(flag_letters "2lmqtvxXeyg")
  set(value_letters "pPVGnzNY")
  foreach(option IN LISTS arg_OPTIONS)
    list(LENGTH wanted waiting)
    if(waiting)
      list(POP_FRONT wanted letter)
      if(letter STREQUAL "P")
        get_filename_component(option "${option}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        set(proto "${option}")
        # The C parser's prototype keeps one character of its extension, as vorg reads it.
        if(arg_LANGUAGE STREQUAL "C")
          string(REGEX REPLACE "^((.*/)?[^/]*\\.[^/.]?)[^/]*$" "\\1" proto "${proto}")
        endif()
        list(APPEND depends "${proto}")
      elseif(letter STREQUAL "V")
        get_filename_component(option "${option}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
        set(listing "${option}")
      elseif(letter STREQUAL "G")
        get_filename_component(option "${option}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
        set(graph "${option}")
      endif()
    elseif(option MATCHES "^-([${flag_letters}${value_letters}]+)$")
      set(letters "${CMAKE_MATCH_1}")
      string(LENGTH "${letters}" count)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(SUBSTRING "${letters}" ${i} 1 letter)
        if(letter STREQUAL "v")
          set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}.output")
        elseif(letter STREQUAL "g")
          set(graph "${CMAKE_CURRENT_BINARY_DIR}/${name}.dot")
        elseif(letter MATCHES "^[${value_letters}]$")
          list(APPEND wanted "${letter}")
        endif()
      endforeach()
    elseif(option MATCHES "^-[${flag_letters}${value_letters}oDdbh]*(L[CP]?[${flag_letters}${value_letters}oDdbh]*)*$")
      message(FATAL_ERROR "vorg_add_parser(${name}): '${option}' in OPTIONS: -o, -D, -d, -b, "
                          "-L and -h are not for OPTIONS (use OUTPUT, HEADER and LANGUAGE)")
    else()
      message(FATAL_ERROR "vorg_add_parser(${name}): '${option}' in OPTIONS is not a vorg option")
    endif()
    list(APPEND options "${option}")
  endforeach()
  list(LENGTH wanted waiting)
  if(waiting)
    message(FATAL_ERROR "vorg_add_parser(${name}): a value is missing in OPTIONS ${arg_OPTIONS}")
  endif()

  set(outputs "${source}")
  set(command vorg::vorg ${language_option} ${options} -o "${source}")
  if(header)
    list(APPEND outputs "${header}")
    list(APPEND command -D "${header}")
  endif()
  if(listing)
    # A later -V overrides -v; the listing goes to a file of this parser's own.
    list(APPEND outputs "${listing}")
    list(APPEND command -V "${listing}")
  endif()
  if(graph)
    # A later -G overrides -g and an earlier -G: the graph goes to a file of this parser's
    # own.
    list(APPEND outputs "${graph}")
    list(APPEND command -G "${graph}")
  endif()
  list(APPEND command "${grammar}")

  set(directories "")
  foreach(output IN LISTS outputs)
    get_filename_component(directory "${output}" DIRECTORY)
    list(APPEND directories "${directory}")
  endforeach()
  list(REMOVE_DUPLICATES directories)

  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directories}
    COMMAND ${command}
    MAIN_DEPENDENCY "${grammar}"
    DEPENDS ${depends} vorg::vorg
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    COMMENT "Generating the ${arg_LANGUAGE} parser ${name} from ${arg_GRAMMAR} with vorg"
    VERBATIM)

  set(VORG_${name}_DEFINED TRUE PARENT_SCOPE)
  set(VORG_${name}_INPUT "${grammar}" PARENT_SCOPE)
  set(VORG_${name}_OUTPUTS "${outputs}" PARENT_SCOPE)
  set(VORG_${name}_OUTPUT_SOURCE "${source}" PARENT_SCOPE)
  set(VORG_${name}_OUTPUT_HEADER "${header}" PARENT_SCOPE)
endfunction()

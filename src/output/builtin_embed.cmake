# SPDX-License-Identifier: MIT
# Writes OUT, a C++ source holding the three prototypes C, PAS and CPP as byte arrays, for
# builtin_prototype(). A missing prototype file is built in as absent.
function(embed_one var path)
  if(EXISTS "${path}")
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" len)
    math(EXPR size "${len} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n" bytes "${bytes}")
    set(${var} "static const char ${var}_text[] = {\n${bytes}0};\nstatic const size_t ${var}_size = ${size};\n" PARENT_SCOPE)
  else()
    set(${var} "static const char* const ${var}_text = nullptr;\nstatic const size_t ${var}_size = 0;\n" PARENT_SCOPE)
  endif()
endfunction()

embed_one(proto_c "${C}")
embed_one(proto_pas "${PAS}")
embed_one(proto_cpp "${CPP}")
file(WRITE "${OUT}.tmp" "// Generated from etc/yyparse.* by builtin_embed.cmake; do not edit.
#include \"output/builtin_prototypes.h\"

namespace vorg {

${proto_c}
${proto_pas}
${proto_cpp}
const char* builtin_prototype(Language language, size_t* size) {
    switch (language) {
    case LANG_C: *size = proto_c_size; return proto_c_text;
    case LANG_PASCAL: *size = proto_pas_size; return proto_pas_text;
    case LANG_CPP: break;
    }
    *size = proto_cpp_size; return proto_cpp_text;
}

} // namespace vorg
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")

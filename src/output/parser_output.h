// Parser file assembly from the prototype: the stages with their escapes and the user code.
#pragma once

namespace vorg {

// Called when the name prefix is fixed: the Turbo Pascal debug definition and stage 0.
void start_parser_output();
void copy_prototype_stage(int stage);
void copy_user_code();
void append_user_code();

} // namespace vorg

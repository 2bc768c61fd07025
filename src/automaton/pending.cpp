// Placeholders for the automaton until it is built.
#include "automaton/automaton.h"

namespace vorg {

StateRecord** states;
int nstate;
bool inconsistent_states;
bool states_compacted;
void seti() {}
void generate_states() {}
void resolve_conflicts() {}

} // namespace vorg

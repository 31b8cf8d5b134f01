// The script language of `playtest run`: one command a line, in design units; "#" starts a comment.
#pragma once

#include <iosfwd>

class Driver;

extern const char* const c_strScriptHelp;

// Stops at the first line that is bad or fails, names it on `errors` and answers false.
bool RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors);

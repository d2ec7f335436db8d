// Handing work to other programs: a web page to the default browser, a file to a program that
// is started and left to run on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Opens an http or https URL in the user's default browser; any other kind of URL is refused.
// Returns whether the desktop accepted it.
bool OpenWebPage(std::string_view url);

// Starts program (a path, or a name looked up on PATH) with the given arguments, each passed
// as it is, with no shell between, and returns without waiting for it. Returns whether the
// program could be started.
bool StartProgram(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace qm

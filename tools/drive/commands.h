// The driver's language: one command a line, each answered with one line of JSON.
#pragma once

#include <iosfwd>
#include <string>

namespace mg {

class Driver;

// {"ok":true,...} or {"ok":false,"error":"..."}
std::string RunCommand(Driver& driver, const std::string& line);

// Answers commands until "quit", the end of the input or the game's own wish to close.
void RunCommands(Driver& driver, std::istream& in, std::ostream& out);

// One line for each command.
std::string DescribeCommands();

}  // namespace mg

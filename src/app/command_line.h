// What the game and the driver have in common as programs: their shared arguments, and ending with one clear
// line when they cannot start.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/host/host.h"

namespace mg {

inline void AddHostArguments(CLI::App& arguments, HostOptions& options) {
  arguments.add_option("--data-dir", options.dataFolder, "The folder of the saved game")->type_name("DIR");
  arguments.add_option("--settings", options.settingsFile, "JSON laid over the shipped settings")
      ->type_name("FILE");
  arguments.add_option("--seed", options.seed, "Makes the random numbers repeatable")->type_name("N");
}

// Parses the arguments, calls `run` and answers the exit status.
int RunProgram(CLI::App& arguments, int argc, char** argv, auto run) {
  constexpr int kBadUsage = 2;
  try {
    arguments.parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return arguments.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    std::cerr << arguments.get_name() << ": " << error.what() << " (see --help)\n";
    return kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << arguments.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace mg

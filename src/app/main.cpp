/*
 * Describes the desktop first, as --version answers from that description, and makes the app
 * inside RunProgram, so that a failed start becomes a message and an exit status.
 */
#include "app/command_line.h"
#include "app/desktop_app.h"
#include "platform/desktop/desktop_device.h"

int main(int argc, char** argv) {
  mg::HostOptions options{.device = mg::DescribeDesktop()};
  CLI::App arguments("Marigold: merge, serve and renovate.", "marigold");
  mg::AddHostArguments(arguments, options);
  arguments.set_version_flag("--version", options.device.version);
  return mg::RunProgram(arguments, argc, argv, [&] { mg::DesktopApp(options).Run(); });
}

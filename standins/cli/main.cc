// The `morvane` command: the stand-in host as a person runs it.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "standins/cli/arguments.h"
#include "standins/cli/commands.h"
#include "standins/cli/console.h"
#include "standins/cli/session.h"

namespace standin::cli {
namespace {

constexpr int kUsageStatus = 2;

// Preferences are what signing out is about. After any other command they are mere conveniences,
// and losing them does not undo what has been done.
void KeepPreferences(const Session& session, Command command) {
  try {
    session.SavePreferences();
  } catch (const std::exception&) {
    if (command == Command::kSignOut) throw;
  }
}

int Run(const Arguments& arguments) {
  const Session session(arguments);
  std::string output;
  std::optional<std::string> failure;
  // Caught while the plug-in is loaded, since an exception may be of its making.
  try {
    output = RunCommand(arguments);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  KeepPreferences(session, arguments.command);

  const std::vector<std::string> notices = Session::Notices();
  if (failure) {
    Tell(notices.empty() ? *failure : notices.front());
    return EXIT_FAILURE;
  }
  for (const std::string& notice : notices) Tell(notice);
  if (!(std::cout << output << std::flush)) throw std::runtime_error("cannot write the output");
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace standin::cli

int main(int count, char** words) {
  namespace cli = standin::cli;
  // A file that outgrows its limit is a failed write like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const std::optional<cli::Arguments> arguments = cli::ParseArguments(count, words);
    return arguments ? cli::Run(*arguments) : EXIT_SUCCESS;
  } catch (const cli::UsageError& error) {
    cli::Tell(std::string(error.what()) + " (see morvane --help)");
    return cli::kUsageStatus;
  } catch (const std::exception& error) {
    cli::Tell(error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Turns the command line into Arguments, or throws UsageError. ParseArguments describes the
 * options and subcommands to CLI11, giving it callbacks that refer to one Arguments object;
 * parsing then runs them, and they check the values and store them. The chosen subcommand is
 * recorded the same way. What depends on the whole line, namely the missing command and the
 * default home, is settled after parsing. A call for help prints the text and returns nothing.
 */
#include "standins/cli/arguments.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "standins/cli/answers.h"

namespace standin::cli {
namespace {

std::filesystem::path DefaultHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // Only an absolute path counts, as the XDG rules require. A relative, empty or missing value
  // falls through to HOME.
  if (state && *state == '/') return std::filesystem::path(state) / "morvane";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw UsageError("there is no home folder: give --home");
  return std::filesystem::path(home) / ".local/state/morvane";
}

// Picks the type from the text: true and false become a bool, a text that is wholly a 32-bit
// integer becomes a number, and the rest stays text. So "12" is a number, while "12px", "+5" and
// "3000000000" are texts.
Preferences::Value PreferenceValue(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return text;
}

void AddPreference(Arguments& arguments, const std::string& text) {
  const size_t slash = text.find('/');
  const size_t sign = text.find('=');
  // The first slash must lie before the first equals sign, with something on both sides of it.
  // Without a slash, find returns npos, which is never below sign, so that is refused as well. The
  // value may be empty or contain further signs: "A/B=c=d" sets A/B to "c=d".
  if (sign == std::string::npos || slash == 0 || slash >= sign || slash + 1 == sign) {
    throw UsageError("\"" + text + "\" is not a preference: expected SECTION/KEY=VALUE");
  }
  // A later value for the same preference replaces the earlier one.
  arguments.preferences[text.substr(0, sign)] = PreferenceValue(text.substr(sign + 1));
}

using Taker = std::function<void(const std::string&)>;

CLI::Option* AddValue(CLI::App& app, const char* name, const char* form, const char* help,
                      Taker take) {
  // The option gets an empty callback, so CLI11 stores nothing itself and the taker alone receives
  // each value.
  return app.add_option(name, CLI::callback_t(), help)->type_name(form)->each(std::move(take));
}

// An option that may come again, with one value each time.
void AddList(CLI::App& app, const char* name, const char* form, const char* help, Taker take) {
  // Without take_all, CLI11 refuses an option of one value that is given twice.
  AddValue(app, name, form, help, std::move(take))->take_all();
}

// The taker keeps a reference, so the path must still exist when the line is parsed, not only
// while the option is described.
Taker PathInto(std::filesystem::path& path) {
  return [&path](const std::string& text) {
    if (text.empty()) throw UsageError("a path cannot be empty");
    path = text;
  };
}

void DescribeHost(CLI::App& app, Arguments& arguments) {
  AddValue(app, "--home", "DIR",
           "Holds the tenant, preferences and credentials (default: $XDG_STATE_HOME/morvane)",
           PathInto(arguments.home));
  AddValue(app, "--user", "EMAIL", "Who acts", [&](const std::string& email) {
    CheckAddress(email);
    arguments.user = email;
  });
  app.add_flag("--sandbox", arguments.sandbox, "Run sandboxed, with the broker process");
  app.add_flag("--reader", arguments.reader, "Run as the reader edition");
  AddList(app, "--pref", "SECTION/KEY=VALUE", "Set a preference for this run",
          [&](const std::string& text) { AddPreference(arguments, text); });
}

void DescribeCommands(CLI::App& app, Arguments& arguments) {
  const auto add = [&](Command command, const char* name, const char* help) -> CLI::App& {
    // The command is captured by value because the parameter is gone by the time parsing runs the
    // callback; the arguments outlive the parse.
    return *app.add_subcommand(name, help)->callback([&arguments, command] {
      arguments.command = command;
    });
  };
  CLI::App& labels = add(Command::kLabels, "labels", "List the labels of the policy");
  CLI::App& info = add(Command::kInfo, "info", "Tell what a file is and what you may do with it");
  CLI::App& label = add(Command::kLabel, "label", "Give a file a label");
  CLI::App& unlabel = add(Command::kUnlabel, "unlabel", "Take a file's label and protection off");
  add(Command::kSignOut, "sign-out", "Forget the saved sign-in");

  for (CLI::App* command : {&labels, &info}) {
    command->add_flag("--json", arguments.json, "Print one JSON object");
  }
  // CLI11 fills positional arguments in the order in which they were added. FILE has to be added
  // before LABEL below, or "label FILE LABEL" would be read the wrong way round.
  for (CLI::App* command : {&info, &label, &unlabel}) {
    AddValue(*command, "FILE", "", "A PDF file", PathInto(arguments.file))->required();
  }
  label.add_option("LABEL", arguments.label, "An id, or a name such as Confidential/Staff")
      ->type_name("")
      ->required();
  for (CLI::App* command : {&label, &unlabel}) {
    AddValue(*command, "-o", "OUT", "Where the result goes; may be FILE", PathInto(arguments.out))
        ->required();
    command->add_option("--justification", arguments.justification,
                        "Why the label is lowered or removed");
  }
  AddList(label, "--grant", "EMAIL=Read|Change|FullControl",
          "Who may do what, under a label with user-defined permissions",
          [&](const std::string& text) { AddGrant(arguments.permissions.grants, text); });
  AddValue(label, "--expires", "MM/DD/YYYY", "The day on which the grants end",
           [&](const std::string& date) {
             // Runs before the assignment, so that an invalid date never reaches the permissions.
             CheckDate(date);
             arguments.permissions.expiry = date;
           });
}

}  // namespace

std::optional<Arguments> ParseArguments(int count, const char* const* words) {
  Arguments arguments;
  CLI::App app("Labels and protects PDF files, as the Morvane host with the VELTR plug-in.",
               "morvane");
  // Fallthrough lets the host's options also stand after the command, as in "info a.pdf --reader".
  // Subcommands inherit it when they are added, so it has to be set before DescribeCommands. The
  // minimum of 0 leaves a missing command to the check after parsing.
  app.require_subcommand(0, 1)->fallthrough();
  DescribeHost(app, arguments);
  DescribeCommands(app, arguments);
  // CallForHelp is itself a ParseError, so it must be caught first, or asking for help would end
  // as a usage error.
  try {
    app.parse(count, words);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  if (app.get_subcommands().empty()) throw UsageError("a command is required");
  // Looked up only when no home was given, so an environment without a home folder is no obstacle
  // to --home.
  if (arguments.home.empty()) arguments.home = DefaultHome();
  return arguments;
}

}  // namespace standin::cli

/*
 * Sets up the host for one command and starts the plug-in in it. Settings, answers to dialogs and
 * preferences go into shared objects such as Configuration, User and Preferences, and the plug-in
 * starts only after that, so it finds them in place. On a terminal, a hook on User puts the
 * questions that the arguments left open to the person. Afterwards SavePreferences compares the
 * preferences with a copy taken just before the start, and Notices collects the alerts that were
 * no questions.
 */
#include "standins/cli/session.h"

#include <stdexcept>

#include "standins/cli/answers.h"
#include "standins/cli/console.h"
#include "standins/host/account/credentials.h"
#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
#include "standins/host/ui/alerts.h"
#include "standins/host/ui/progress.h"
#include "standins/pdf/pdf_file.h"
#include "standins/tenant/tenant_store.h"

namespace standin::cli {
namespace {

constexpr const char* kEngineIdPreferences[] = {
    "MicrosoftAIP/PolicyEngineId", "MicrosoftAIP/PolicyEngineIdSand",
    "MicrosoftAIP/ProtectionEngineId", "MicrosoftAIP/ProtectionEngineIdSand"};

std::filesystem::path PreferenceFile() { return Configuration::Get().home / "preferences.json"; }

// A sign-in window would say so, but the plug-in learns only that it failed.
void CheckKnownUser(const std::string& email) {
  if (!TenantStore(Configuration::Get().TenantFolder()).Load().FindUser(email)) {
    throw std::runtime_error("unknown user " + email + ": the tenant does not list that address");
  }
}

// The plug-in prefers a saved sign-in to its dialog, so it must not find another user's.
void ActAs(const std::string& email) {
  CheckKnownUser(email);
  // Consulted each time the credentials file is loaded. The address is captured by value because
  // the hook outlives this call. A record without an owner is hidden too.
  Credentials::Get().isHidden = [email](const Credentials::Record& record) {
    const auto owner = record.find("emailID");
    return owner == record.end() || !IsSameAddress(owner->second, email);
  };
  // Removed before the constructor takes its copy, so the removal is not saved as a change; the
  // file keeps the old values unless the plug-in sets new ones.
  for (const char* path : kEngineIdPreferences) Preferences::Get().Remove(path);
}

// Asks until `take` accepts the answer. False for an empty one.
template <typename Take>
bool AskUntilAccepted(std::string_view question, Take take) {
  // `take` rejects an answer by throwing std::runtime_error, whose message is shown before the
  // question comes again. The end of the input reads as an empty answer, so the loop cannot spin
  // on a closed stream.
  for (;;) {
    const std::string answer = Ask(question);
    if (answer.empty()) return false;
    try {
      take(answer);
      return true;
    } catch (const std::runtime_error& error) {
      Tell(error.what());
    }
  }
}

void AskForEmail(User& user) {
  const bool entered = AskUntilAccepted("E-mail address:", [&](const std::string& email) {
    CheckKnownUser(email);
    user.email = email;
  });
  // The second question is asked only once an address was accepted. Only a small "y" at the start
  // means yes.
  user.savesCredentials = entered && Ask("Stay signed in? [y/N]").starts_with('y');
}

// Works on its own copy, which starts with what the arguments gave. Each round of the loop adds
// one grant, and an empty answer ends it. Without any grant the user's permissions stay unset,
// which counts as no answer.
void AskForPermissions(User& user, User::Permissions permissions) {
  const auto addGrant = [&](const std::string& text) { AddGrant(permissions.grants, text); };
  while (
      AskUntilAccepted("Grant (EMAIL=Read|Change|FullControl, or nothing to go on):", addGrant)) {
  }
  if (permissions.grants.empty()) return;
  if (permissions.expiry.empty()) {
    AskUntilAccepted("Expires (MM/DD/YYYY, or nothing for never):", [&](const std::string& date) {
      CheckDate(date);
      permissions.expiry = date;
    });
  }
  user.permissions = std::move(permissions);
}

void AnswerDialogs(const Arguments& arguments) {
  User& user = User::Get();
  user.email = arguments.user;
  user.justification = arguments.justification;
  // An expiry without grants is no complete answer. The permissions then stay unset, and the hook
  // below carries the expiry into the dialog.
  if (!arguments.permissions.grants.empty()) user.permissions = arguments.permissions;
  if (!CanAsk()) return;

  user.whenAsked = [&user, permissions = arguments.permissions](User::Question question) {
    // The count already includes the present question, so each kind is put to the person once;
    // later requests find whatever was answered then.
    if (user.TimesAsked(question) > 1) return;
    if (question == User::Question::kEmail && user.email.empty()) {
      AskForEmail(user);
    } else if (question == User::Question::kJustification && user.justification.empty()) {
      user.justification = Ask("Justification:");
    } else if (question == User::Question::kPermissions && !user.permissions) {
      AskForPermissions(user, permissions);
    }
  };
}

}  // namespace

Session::Session(const Arguments& arguments) : host_(arguments.home) {
  Configuration::Get().sandboxed = arguments.sandbox;
  if (arguments.reader) Configuration::Get().BecomeReader();
  Progress::Get().offered = CanShowProgress();
  Progress::Get().onShow = ShowProgress;
  AnswerDialogs(arguments);
  pdf::ServeDocumentFiles();

  // Later steps override earlier ones: the saved file, then the removals for a named user, then
  // the preferences from the arguments.
  Preferences& preferences = Preferences::Get();
  for (const auto& [path, value] : ReadPreferences(PreferenceFile())) preferences.Set(path, value);
  // Signing out is for whoever is signed in.
  if (!arguments.user.empty() && arguments.command != Command::kSignOut) ActAs(arguments.user);
  for (const auto& [path, value] : arguments.preferences) preferences.Set(path, value);
  // Taken after the arguments are applied, so a value they set counts as changed only if the
  // plug-in alters it.
  initialPreferences_ = preferences.All();

  // Comes last, as the plug-in may use all of the above while it starts.
  if (plugin_.emplace().Start() != Plugin::Step::kRunning) {
    throw std::runtime_error(arguments.sandbox ? "the plug-in or its broker did not start"
                                               : "the plug-in did not start");
  }
}

void Session::SavePreferences() const {
  SavePreferenceChanges(PreferenceFile(), initialPreferences_, Preferences::Get().All());
}

std::vector<std::string> Session::Notices() {
  std::vector<std::string> notices;
  for (const Alert& alert : Alerts::Get().Shown()) {
    if (!alert.OffersChoice()) notices.push_back(alert.message);
  }
  return notices;
}

}  // namespace standin::cli

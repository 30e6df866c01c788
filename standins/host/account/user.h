#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/morvane/account.h"
#include "standins/host/facility.h"
#include "standins/host/values/cabinets.h"

namespace standin {

// The person at the host: how they answer its dialogs, and what was asked and sent in their name.
struct User : Facility<User> {
  enum class Question { kEmail, kSignIn, kPermissions, kJustification, kLabel };

  struct Grant {
    std::string email;
    std::string level;  // "Read", "Change", "FullControl" or "Custom"
  };

  struct Permissions {
    std::vector<Grant> grants;
    std::string expiry = {};  // "MM/DD/YYYY"; empty for none.
    bool extract = false;
    bool print = false;
  };

  // Copies of the cabinets that a sign-in was started with.
  struct SignIn {
    std::unique_ptr<QSCabinetRec> endpoints;
    std::unique_ptr<QSCabinetRec> request;
  };

  struct Post {
    std::string url;
    std::string body;
  };

  // Notes the question and runs the hook.
  void Ask(Question question);
  size_t TimesAsked(Question question) const;

  // Entered in the e-mail dialog, and who signs in whatever the login hint says. Empty cancels the
  // dialog, and accepts the hint.
  std::string email = "owner@example.com";
  bool savesCredentials = false;
  bool cancelsSignIn = false;
  std::optional<Permissions> permissions;  // Nothing cancels.
  std::string justification;               // Empty cancels.
  // Runs while a dialog is open and may change the answers above, as by asking on a terminal.
  std::function<void(Question)> whenAsked;

  std::vector<Question> asked;
  std::vector<SignIn> signIns;
  std::vector<Post> posts;
  std::vector<std::string> requestedPages;
  std::vector<std::string> cleanedFolders;  // Whether or not the host agreed to touch them.
};

extern const AccountDialogOps kAccountDialogOps;

}  // namespace standin

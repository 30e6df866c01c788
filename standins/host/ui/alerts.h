#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/morvane/alert.h"
#include "standins/host/facility.h"

namespace standin {

// An alert of any form, as the user sees it. Texts are UTF-8.
struct Alert {
  HostWindow parent = nullptr;
  ViewDoc view = nullptr;
  AlertIcon icon = AlertIcon::kNone;
  bool beep = false;
  std::string title;
  std::string message;
  std::map<int32_t, std::string> buttons;  // By number, from 1.
  std::optional<std::string> checkBox;     // Its label.

  bool OffersChoice() const { return buttons.size() > 1 || checkBox; }
};

struct AlertAnswer {
  int32_t button = 1;
  bool togglesCheckBox = false;
};

// The user in front of the alerts. An alert that offers a choice takes the next scripted answer;
// failing that, `user` answers; failing that, the last button is pressed: No, or Cancel.
class Alerts : public Facility<Alerts> {
 public:
  void Script(AlertAnswer answer) { script_.push_back(answer); }

  const std::vector<Alert>& Shown() const { return shown_; }
  std::vector<std::string> Messages() const;

  AlertAnswer Present(const Alert& alert);

  // For a host that prints or asks. Without an answer it leaves the choice to the default.
  std::function<std::optional<AlertAnswer>(const Alert&)> user;
  std::map<std::string, int32_t> remembered;

 private:
  std::deque<AlertAnswer> script_;
  std::vector<Alert> shown_;
};

extern const AlertOps kAlertOps;

}  // namespace standin

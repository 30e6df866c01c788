#include "standins/host/documents/notifications.h"

#include "standins/host/gate.h"

namespace standin {
namespace {
namespace notifications {

constexpr char kName[] = "notifications";

void Register(DocumentNotice notice, DocumentNoticeProc proc, void* clientData) {
  Notifications::Get().subscriptions.push_back({notice, proc, clientData});
}

void Unregister(DocumentNotice notice, DocumentNoticeProc proc, void* clientData) {
  std::erase(Notifications::Get().subscriptions,
             Notifications::Subscription{notice, proc, clientData});
}

}  // namespace notifications
}  // namespace

constinit const NotificationOps kNotificationOps = {
    ENTRY(notifications, Register),
    ENTRY_NEVER_RAISES(notifications, Unregister),
};

void Notifications::Send(DocumentNotice notice, PDDoc document) const {
  // A subscriber may unregister itself or another.
  for (const Subscription& each : std::vector(subscriptions)) {
    if (each.notice == notice && std::count(subscriptions.begin(), subscriptions.end(), each) > 0) {
      CallPlugin(each.proc, document, each.clientData);
    }
  }
}

}  // namespace standin

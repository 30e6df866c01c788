#pragma once

#include <vector>

#include "platform/morvane/morv_view.h"
#include "standins/host/facility.h"

namespace standin {

struct Notifications : Facility<Notifications> {
  struct Subscription {
    DocumentNotice notice;
    DocumentNoticeProc proc;
    void* clientData;

    bool operator==(const Subscription&) const = default;
  };

  void Send(DocumentNotice notice, PDDoc document) const;

  std::vector<Subscription> subscriptions;
};

extern const NotificationOps kNotificationOps;

}  // namespace standin

#include "standins/host/host.h"

#include "standins/host/account/credentials.h"
#include "standins/host/account/user.h"
#include "standins/host/core/atoms.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/events.h"
#include "standins/host/core/heap.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/core/streams.h"
#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/icons.h"
#include "standins/host/dialogs/services.h"
#include "standins/host/documents/document.h"
#include "standins/host/documents/notifications.h"
#include "standins/host/documents/security.h"
#include "standins/host/files/document_files.h"
#include "standins/host/files/file_systems.h"
#include "standins/host/gate.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/host/tables.h"
#include "standins/host/ui/alerts.h"
#include "standins/host/ui/cursors.h"
#include "standins/host/ui/progress.h"
#include "standins/host/ui/resources.h"
#include "standins/host/ui/windows.h"
#include "standins/host/values/cabinets.h"
#include "standins/host/values/dates.h"
#include "standins/host/values/texts.h"
#include "standins/host/values/time_spans.h"

namespace standin {

// A facility may use those above it, in its destructor too.
struct Host::Facilities {
  explicit Facilities(const std::filesystem::path& home) : configuration(home) {}

  Configuration configuration;
  Gate gate;
  Heap heap;
  Atoms atoms;
  Tables tables;
  Texts texts;
  Cabinets cabinets;
  Dates dates;
  TimeSpans timeSpans;
  Streams streams;
  FileSystems fileSystems;
  Preferences preferences;
  Events events;
  Resources resources;
  Windows windows;
  Cursors cursors;
  Alerts alerts;
  Progress progress;
  Icons icons;
  DialogServices dialogServices;
  Dialogs dialogs;
  MainLoop mainLoop;
  Sandbox sandbox;
  Notifications notifications;
  SecurityHandlers securityHandlers;
  Documents documents;
  DocumentFiles documentFiles;
  Credentials credentials;
  User user;
};

Host::Host(const std::filesystem::path& home) : facilities_(std::make_unique<Facilities>(home)) {}

Host::~Host() = default;

std::string Host::Leaks() const {
  const std::pair<size_t, const char*> counts[] = {
      {facilities_->gate.OpenFrames(), "exception frames"},
      {facilities_->heap.LiveBlocks(), "heap blocks"},
      {facilities_->texts.loans.Count(), "texts"},
      {facilities_->cabinets.loans.Count(), "cabinets"},
      {facilities_->dates.loans.Count(), "dates"},
      {facilities_->timeSpans.loans.Count(), "time spans"},
      {facilities_->streams.loans.Count(), "streams"},
      {facilities_->dialogs.loans.Count(), "dialogs"},
      {facilities_->dialogServices.wrappers.Count(), "window wrappers"},
      {facilities_->dialogServices.blockedDocuments.size(), "modal states"},
      {facilities_->sandbox.CrashedBrokers(), "crashed brokers"},
      {facilities_->notifications.subscriptions.size(), "notifications"},
      {facilities_->documents.loans.Count(), "Nox documents"},
      {facilities_->documentFiles.loans.Count(), "documents"},
      {facilities_->fileSystems.paths.Count(), "paths"},
      {facilities_->fileSystems.forms.Count(), "path forms"},
      {facilities_->fileSystems.files.Count(), "files"},
      {facilities_->fileSystems.iterations.Count(), "folder iterations"},
  };
  std::string leaks;
  for (const auto& [count, what] : counts) {
    if (count > 0) leaks += (leaks.empty() ? "" : ", ") + std::to_string(count) + " " + what;
  }
  return leaks;
}

}  // namespace standin

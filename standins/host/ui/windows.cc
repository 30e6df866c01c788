#include "standins/host/ui/windows.h"

#include "standins/host/documents/document.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

namespace windows {

constexpr char kName[] = "windows";

HostWindow GetDocumentWindow(PDDoc document) {
  const auto& documents = Windows::Get().documents;
  const auto found = documents.find(document);
  return found != documents.end() ? found->second : nullptr;
}

HostWindow GetDefaultParent() { return Windows::Get().application; }

HostWindow GetModalParent(ViewDoc view) {
  HostWindow window = view ? GetDocumentWindow(kViewOps.GetDocument(view)) : nullptr;
  return window ? window : GetDefaultParent();
}

}  // namespace windows
}  // namespace

constinit const WindowOps kWindowOps = {ENTRY(windows, GetDocumentWindow)};

constinit const WinTable kWin = {ENTRY(windows, GetModalParent), ENTRY(windows, GetDefaultParent)};

}  // namespace standin

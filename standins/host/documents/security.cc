#include "standins/host/documents/security.h"

#include <utility>

#include "standins/host/core/atoms.h"
#include "standins/host/documents/document.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

// A document closes whatever its handler makes of that.
template <typename Proc, typename... Arguments>
void Notify(Proc proc, Arguments... arguments) noexcept {
  try {
    if (proc) CallPlugin(proc, arguments...);
  } catch (const HostError&) {
  }
}

bool IsComplete(const CryptHandlerRec* record) {
  if (!record || record->size != sizeof(CryptHandlerRec)) return false;
  const NoxCryptProcs* crypt = record->cryptProcs;
  return record->newSecurityDataFromEncryptDict && record->fillEncryptDict &&
         record->freeSecurityData && record->requestPermission && record->getAuthData &&
         record->validateEncryptDict && crypt && crypt->size == sizeof(NoxCryptProcs) &&
         crypt->authorize && crypt->newDecryptStream && crypt->newEncryptStream &&
         crypt->decryptString && crypt->encryptString;
}

QSAtom AtomOf(const Protection& protection) {
  return protection.IsSet() ? Atoms::Get().Intern(protection.handler) : kNullAtom;
}

DocumentSecurity& SecurityOf(PDDoc document) { return Document::Of(document).security; }

namespace security {

constexpr char kName[] = "security";

void RegisterHandler(CryptHandlerRec* handler, const char* name, QSText displayName) {
  if (!name) throw HostError(kHostErrBadParameter);
  SecurityHandlers::Get().Register(handler, name, Utf8Of(displayName));
}

QSAtom GetHandlerName(PDDoc document) { return AtomOf(SecurityOf(document).Current()); }
void* GetSecurityData(PDDoc document) { return SecurityOf(document).Current().data; }
QSAtom GetNewHandlerName(PDDoc document) { return AtomOf(SecurityOf(document).Next()); }
void* GetNewSecurityData(PDDoc document) { return SecurityOf(document).Next().data; }

void SetNewHandler(PDDoc document, QSAtom name) {
  SecurityOf(document).SetNextHandler(name == kNullAtom ? "" : Atoms::Get().NameOf(name));
}

void SetNewSecurityData(PDDoc document, void* securityData) {
  SecurityOf(document).SetNextData(securityData);
}

Permission RequestPermission(PDDoc document, uint32_t objectKind, uint32_t operation, void*) {
  return SecurityOf(document).Request(objectKind, operation);
}

}  // namespace security
}  // namespace

constinit const SecurityOps kSecurityOps = {
    ENTRY(security, RegisterHandler),    ENTRY(security, GetHandlerName),
    ENTRY(security, GetSecurityData),    ENTRY(security, GetNewHandlerName),
    ENTRY(security, GetNewSecurityData), ENTRY(security, SetNewHandler),
    ENTRY(security, SetNewSecurityData), ENTRY(security, RequestPermission),
};

void SecurityHandlers::Register(CryptHandlerRec* record, const std::string& name,
                                std::string displayName) {
  if (name.empty() || Find(name) || !IsComplete(record)) throw HostError(kHostErrBadParameter);
  Heap& heap = Heap::Get();
  handlers_[name] = {record,
                     std::move(displayName),
                     {heap.TakeBack(record), heap.TakeBack(record->cryptProcs),
                      record->auxProcs ? heap.TakeBack(record->auxProcs) : nullptr}};
}

const SecurityHandlers::Handler* SecurityHandlers::Find(const std::string& name) const {
  const auto found = handlers_.find(name);
  return found != handlers_.end() ? &found->second : nullptr;
}

void SecurityHandlers::DropAll() {
  for (Document* document : Documents::Get().open) document->security.Release();
  handlers_.clear();
}

const CryptHandlerRec& Protection::Procs() const {
  const SecurityHandlers::Handler* registered = SecurityHandlers::Get().Find(handler);
  if (!registered || !data) {
    throw HostError(kHostErrGeneral, "the document's protection is not set up");
  }
  return *registered->procs;
}

void DocumentSecurity::SetNextHandler(const std::string& name) {
  if (!name.empty() && !SecurityHandlers::Get().Find(name)) throw HostError(kHostErrBadParameter);
  ReleaseNext();
  next_.handler = name;
}

void DocumentSecurity::SetNextData(void* data) {
  if (!next_.IsSet()) throw HostError(kHostErrBadParameter);
  if (data != next_.data) ReleaseNext();
  next_.data = data;
}

Permission DocumentSecurity::Request(uint32_t objectKind, uint32_t operation) const {
  if (!current_.IsSet()) return Permission::kGranted;
  if (!current_.data) return Permission::kDenied;
  return CallPlugin(current_.Procs().requestPermission, document_, objectKind, operation);
}

void DocumentSecurity::Release() noexcept {
  const SecurityHandlers::Handler* handler = SecurityHandlers::Get().Find(current_.handler);
  if (handler && current_.data) Notify(handler->procs->documentWillClose, document_);
  ReleaseNext();
  Free(current_);
}

void DocumentSecurity::ReleaseNext() noexcept {
  if (next_.data == current_.data) next_.data = nullptr;
  Free(next_);
}

void DocumentSecurity::Free(Protection& protection) noexcept {
  void* data = std::exchange(protection.data, nullptr);
  const SecurityHandlers::Handler* handler = SecurityHandlers::Get().Find(protection.handler);
  if (handler && data) Notify(handler->procs->freeSecurityData, document_, data);
}

}  // namespace standin

/*
 * Builds the three records that describe the security handler and registers them with the host.
 * The main record points to the other two, so all three must outlive the registration: they are
 * owned here until the host has accepted them, then released without being freed. A flag makes
 * repeated registration a no-op until it is reset.
 */
#include "entry/security_handler.h"

#include <cstdint>
#include <new>

#include "entry/content_procs.h"
#include "entry/document_procs.h"
#include "host/atoms.h"
#include "host/callback.h"
#include "host/frame.h"
#include "host/handles.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/security_handler.h"

namespace veltr {
namespace {

// Set only by a registration that ended without an exception. After a failure it stays false, so
// the next call builds new records and tries again.
bool gCryptHandlerRegistered = false;

// The three records, until the host has taken them over.
struct HandlerRecords {
  HeapPtr<CryptHandlerAuxProcs> auxProcs;
  HeapPtr<NoxCryptProcs> cryptProcs;
  HeapPtr<CryptHandlerRec> handler;
};

template <typename Record>
HeapPtr<Record> NewRecord() {
  // Placement new begins the record's lifetime in the raw block. A procedure that no builder
  // assigns therefore stays null, unless the record type gives it a default.
  HeapPtr<Record> record(new (HeapAllocZeroedOrRaise(1, sizeof(Record))) Record{});
  record->size = sizeof(Record);
  return record;
}

// Attachments are encrypted like everything else, so there is nothing to do for them.
HeapPtr<CryptHandlerAuxProcs> BuildAuxProcs() {
  auto procs = NewRecord<CryptHandlerAuxProcs>();
  // The chain assigns from right to left, so one procedure serves all four members, and their
  // types must stay compatible.
  procs->attachmentFilterCount = procs->encryptsAttachmentsOnly =
      procs->attachmentNeedsAuthorization = procs->attachmentFlags = [] { return 0; };
  procs->attachmentKeyLength = [] { return -1; };
  procs->beginAttachment = procs->endAttachment = procs->releaseAttachmentData = [] {};
  return procs;
}

int32_t NoxCryptProcStub2() { return 0; }
int32_t NoxCryptProcStub7() { return 0; }

HeapPtr<NoxCryptProcs> BuildCryptProcs() {
  auto procs = NewRecord<NoxCryptProcs>();
  procs->authorize = MakeHostCallback(RMSAuthorizeProc);
  procs->filterFlags = MakeHostCallback(NoxCryptProcStub2);
  procs->newDecryptStream = MakeHostCallback(RMSNewDecryptStream);
  procs->newEncryptStream = MakeHostCallback(RMSNewEncryptStream);
  procs->decryptString = MakeHostCallback(RMSDecryptString);
  procs->encryptString = MakeHostCallback(RMSEncryptString);
  procs->filterVersion = MakeHostCallback(NoxCryptProcStub7);
  return procs;
}

void RMSNoOpProc(PDDoc /*document*/) {}

// The host never gets a key: all content goes through our own procedures.
void RMSGetCryptKey(PDDoc /*document*/, char** key, int32_t* keyLength, int32_t* version) {
  constexpr int32_t kKeyVersion = 4;
  *key = nullptr;
  *keyLength = 0;
  *version = kKeyVersion;
}

HandlerRecords BuildCryptHandlerRec() {
  HandlerRecords records;
  records.auxProcs = BuildAuxProcs();
  records.cryptProcs = BuildCryptProcs();
  records.handler = NewRecord<CryptHandlerRec>();

  CryptHandlerRec& handler = *records.handler;
  handler.newSecurityDataFromEncryptDict = RMSNewSecDataFromEncryptDict;
  handler.newSecurityDataFromUser = RMSNewSecDataFromUser;
  handler.fillEncryptDict = RMSFillEncryptDict;
  handler.freeSecurityData = RMSFreeSecData;
  handler.documentWillClose = RMSNoOpProc;
  handler.freeAuthData = RMSFreeAuthData;
  handler.getCryptKey = RMSGetCryptKey;
  handler.requestPermission = RMSRequestPermission;
  handler.getAuthData = RMSGetAuthData;
  handler.displaySecurityInfo = RMSDisplaySecurityInfo;
  // This pointer and the one in cryptProcs are plain and own nothing. They stay valid when the
  // records are returned, because moving an owner does not move the block it owns.
  handler.auxProcs = records.auxProcs.get();
  handler.validateEncryptDict = RMSValidateEncryptDictProc;
  handler.cryptProcs = records.cryptProcs.get();
  handler.fillPermissionTable = RMSFillPermissionTable;
  handler.encryptsMetadata = RMSGetSecDataFlag;
  handler.newSecurityDataFromDocument = RMSNewSecDataFromDocEncryptDict;
  handler.getSecurityInfoText = RMSGetSecurityInfoText;
  handler.setTestPermissions = iVELTRSetTestPerms;
  return records;
}

}  // namespace

bool RegisterCryptHandler() {
  if (gCryptHandlerRegistered) return true;
  gCryptHandlerRegistered = Contain([] {
    HandlerRecords records = BuildCryptHandlerRec();
    // If this raises, the releases below are skipped and the records still belong to their owners,
    // which free them on the way out.
    gPDModelHFT->security.RegisterHandler(
        records.handler.get(), gCoreHFT->atoms.GetString(Atom_MicrosoftIRMServices),
        TextFromUtf8("Microsoft Purview Information Protection").get());
    // From here on the host holds the pointers. Without the three releases, leaving the scope
    // would free records that the host still uses.
    static_cast<void>(records.handler.release());
    static_cast<void>(records.cryptProcs.release());
    static_cast<void>(records.auxProcs.release());
  });
  return gCryptHandlerRegistered;
}

// PluginUnload calls this, so that a later PluginInit in the same process registers the handler
// anew instead of taking the old registration for a live one.
void ResetCryptHandlerRegistered() { gCryptHandlerRegistered = false; }

}  // namespace veltr

void* iVELTRSetTestPerms(PDDoc /*document*/, QSCabinet /*permissions*/) { return nullptr; }

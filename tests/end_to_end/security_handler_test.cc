// The handler's procedures, called as only a less careful host would call them.
#include <functional>

#include "standins/host/account/user.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/gate.h"
#include "tests/end_to_end/protected_sample.h"

namespace standin {
namespace {

using test::Handler;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SecurityHandler : public test::ProtectedSampleTest {
 protected:
  static QSBool GetAuthData(Document& document, uint32_t operation) {
    void* authData = nullptr;
    return CallPlugin(Handler().getAuthData, &document, kObjectDocument, operation, &authData);
  }

  static QSBool Authorize(Document& document, QSBool retry) {
    return CallPlugin(Handler().cryptProcs->authorize, &document.Objects(), nullptr, nullptr,
                      nullptr, retry);
  }

  // A document with security data for that licence, and no session yet.
  Document& Unauthorised(const std::string& license) {
    Document& document = Hold(NewSampleDocument());
    NoxObjRec& dict = test::NewEncryptDict(document.Objects(), license);
    document.security.Adopt(
        {test::kHandlerName,
         CallPlugin(Handler().newSecurityDataFromEncryptDict, &document, &dict)});
    return document;
  }

  static int32_t Crypt(CryptStringProc proc, Document& document, std::string_view source,
                       char* destination, int32_t size) {
    return CallPlugin(proc, &document.Objects(), nullptr, destination, source.data(), size,
                      static_cast<int32_t>(source.size()));
  }
};
RUN_IN_EVERY_MODE(SecurityHandler);

TEST_P(SecurityHandler, RegistersOnceAndKeepsItsKeyToItself) {
  EXPECT_TRUE(Plugin().Record().init());  // The host would refuse a second registration.
  EXPECT_EQ(SecurityHandlers::Get().Find(test::kHandlerName)->displayName,
            "Microsoft Purview Information Protection");

  const auto hook = Plugin().Library().Find<void*(PDDoc, QSCabinet)>("iVELTRSetTestPerms");
  ASSERT_EQ(hook, Handler().setTestPermissions);
  EXPECT_EQ(hook(nullptr, nullptr), nullptr);

  char byte = 0;
  char* key = &byte;
  int32_t length = 1;
  int32_t version = 0;
  CallPlugin(Handler().getCryptKey, &Open(Protect(StaffLicense())), &key, &length, &version);
  EXPECT_EQ(std::tuple(key, length, version), std::tuple(nullptr, 0, 4));
  EXPECT_EQ(Handler().auxProcs->attachmentKeyLength(), -1);
}

TEST_P(SecurityHandler, NamesTheCheckThatAnEncryptDictionaryFails) {
  using Change = std::function<void(NoxObjRec&)>;
  const auto set = [](const char* key, const NoxObjRec::Value& value) -> Change {
    return [=](NoxObjRec& dict) { dict.Put(key, value); };
  };
  const std::pair<Change, std::string> cases[] = {
      {set("V", int64_t{5}), ""},
      {[](NoxObjRec& dict) { dict.value = NoxObjRec::Array{}; }, "RMSInvalidEncryptDict"},
      {[](NoxObjRec& dict) { dict.Remove("StrF"); }, "RMSInvalidEncryptDict"},
      {set("Filter", NoxObjRec::String{test::kHandlerName}), "RMSInvalidFilter"},
      {set("Filter", NoxObjRec::Name{"Standard"}), "RMSWrongHandler"},
      {set("MicrosoftIRMVersion", int64_t{3}), "RMSUnsupportedAIPVersion"},
      {set("V", int64_t{3}), "RMSUnsupportedVersionKey"},
  };
  Document& document = Hold(NewSampleDocument());
  for (const auto& [change, event] : cases) {
    NoxObjRec& dict = test::NewEncryptDict(document.Objects(), "licence");
    change(dict);
    Events::Get().recorded.clear();
    EXPECT_EQ(CallPlugin(Handler().validateEncryptDict, &document, &dict), event.empty()) << event;
    EXPECT_EQ(Events::Get().recorded,
              std::vector<std::string>(!event.empty(), "VELTR/" + event + "=True"));
  }
}

TEST_P(SecurityHandler, WithoutSecurityDataNothingIsGrantedAndNothingPassesAsItIs) {
  Document& document = Hold(NewSampleDocument());
  const NoxCryptProcs& crypt = *Handler().cryptProcs;
  EXPECT_EQ(CallPlugin(Handler().requestPermission, &document, kObjectDocument, kOperationOpen),
            Permission::kDenied);
  EXPECT_FALSE(GetAuthData(document, kOperationOpen));
  EXPECT_FALSE(Authorize(document, true));
  EXPECT_THAT(Alerts(), IsEmpty());

  EXPECT_THROW(CallPlugin(Handler().fillEncryptDict, &document, &document.Objects().Info()),
               HostError);
  EXPECT_THROW(CallPlugin(Handler().encryptsMetadata, &document), HostError);
  EXPECT_THROW(Crypt(crypt.encryptString, document, "text", nullptr, 0), HostError);
  EXPECT_THROW(Crypt(crypt.decryptString, document, "text", nullptr, 0), HostError);
  NoxDocRec withoutModel;
  for (NoxDocRec* objects : {&document.Objects(), &withoutModel}) {
    QSStreamRec filter{};
    EXPECT_THROW(CallPlugin(crypt.newEncryptStream, objects, nullptr, &filter), HostError);
    EXPECT_THROW(CallPlugin(crypt.newDecryptStream, objects, nullptr, &filter), HostError);
    EXPECT_FALSE(filter.procs.close);
  }
}

TEST_P(SecurityHandler, AnEmptyLicenceOpensNothingAndIsNeverWritten) {
  Document& document = Unauthorised("");
  EXPECT_THAT(Events::Get().recorded, Contains("VELTR/RMSFailedToAcquirePL=True"));
  EXPECT_FALSE(GetAuthData(document, kOperationOpen));
  EXPECT_THROW(SaveImage(document), HostError);
  EXPECT_THAT(Events::Get().fileEvents, ElementsAre(R"({"RMSFailedFillingEncDict":1})"));
}

TEST_P(SecurityHandler, TurnsToTheUserOnlyWhenItMay) {
  Document& document = Unauthorised(StaffLicense());
  EXPECT_FALSE(document.security.Allows(kOperationOpen));
  EXPECT_FALSE(Authorize(document, false));
  EXPECT_THAT(User::Get().asked, IsEmpty());
  EXPECT_TRUE(Authorize(document, true));
  EXPECT_TRUE(Authorize(document, false));
}

TEST_P(SecurityHandler, ASignatureCheckMayNotEditEvenForTheOwner) {
  Document& document = Unauthorised(StaffLicense());
  document.openForSignatureCheck = true;
  ASSERT_TRUE(GetAuthData(document, kOperationOpen));
  EXPECT_FALSE(document.security.Allows(kOperationEdit));
  EXPECT_EQ(document.security.Request(6, 2), Permission::kGranted);

  document.openForSignatureCheck = false;
  EXPECT_TRUE(GetAuthData(document, kOperationEdit));
}

TEST_P(SecurityHandler, AReaderIsToldThatTheyMayNotSecure) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader);
  Document& document = Open(image);
  EXPECT_FALSE(GetAuthData(document, kOperationSecure));
  EXPECT_THAT(Alerts(), ElementsAre("You do not have permission to perform this operation."));

  PermissionTable table;
  std::fill_n(&table.granted[0][0], kOperationCount, QSBool{7});
  CallPlugin(Handler().fillPermissionTable, &document, &table);
  std::vector<std::pair<uint32_t, uint32_t>> granted;
  for (uint32_t kind = 0; kind < kObjectKindCount; ++kind) {
    for (uint32_t operation = 0; operation < kOperationCount; ++operation) {
      if (table.granted[kind][operation]) granted.emplace_back(kind, operation);
    }
  }
  EXPECT_EQ(granted, (decltype(granted){
                         {1, 8}, {1, 10}, {1, 11}, {1, 22}, {1, 30}, {1, 31}, {7, 22}, {7, 24}}));
}

TEST_P(SecurityHandler, AStringReportsItsTrueSizeAndNeverOverrunsItsBuffer) {
  Document& document = Open(Protect(StaffLicense()));
  const NoxCryptProcs& crypt = *Handler().cryptProcs;
  const int32_t size = Crypt(crypt.encryptString, document, "secret", nullptr, 0);
  std::vector<char> tooSmall(size - 1);
  EXPECT_EQ(Crypt(crypt.encryptString, document, "secret", tooSmall.data(), size - 1), 0);
  std::string sealed(size + 10, '\0');
  ASSERT_EQ(Crypt(crypt.encryptString, document, "secret", sealed.data(), size + 10), size);
  sealed.resize(size);

  std::string plain(8, '-');
  EXPECT_EQ(Crypt(crypt.decryptString, document, sealed, plain.data(), 5), 0);
  EXPECT_EQ(plain, "--------");
  EXPECT_EQ(Crypt(crypt.decryptString, document, sealed, plain.data(), 8), 6);
  EXPECT_EQ(plain, "secret--");
  EXPECT_EQ(Crypt(crypt.decryptString, document, "cut", nullptr, 0), 0);
  EXPECT_EQ(Crypt(crypt.decryptString, document, sealed, plain.data(), -1), 0);
}

TEST_P(SecurityHandler, MakesSecurityDataForACopyOfItsOwnDocumentsOnly) {
  const auto copies = [](Document& document) {
    void* data = nullptr;
    const bool made = CallPlugin(Handler().newSecurityDataFromDocument, nullptr, nullptr, &document,
                                 &test::NewEncryptDict(document.Objects(), "licence"), &data);
    EXPECT_EQ(made, data != nullptr);
    CallPlugin(Handler().freeSecurityData, nullptr, data);
    return made;
  };
  EXPECT_TRUE(copies(Open(Protect(StaffLicense()))));
  EXPECT_FALSE(copies(Hold(NewSampleDocument())));
}

TEST_P(SecurityHandler, ChoosingItByHandLeadsToTheLabelDialogOrToANote) {
  Document& document = Hold(NewSampleDocument());
  EXPECT_EQ(CallPlugin(Handler().newSecurityDataFromUser, &document), nullptr);
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("Protecting a document using")));

  Preferences::Get().Set("FeatureLockdown/MIPLabelling", true);
  EXPECT_EQ(CallPlugin(Handler().newSecurityDataFromUser, &document), nullptr);
  MainLoop::Get().RunDeferred();
  EXPECT_THAT(User::Get().asked, ElementsAre(User::Question::kLabel));
  EXPECT_EQ(Alerts().size(), 1u);
}

TEST_P(SecurityHandler, DescribesTheProtection) {
  EXPECT_TRUE(CallPlugin(Handler().displaySecurityInfo, &Open(Protect(StaffLicense()))));
  EXPECT_THAT(
      Alerts(),
      ElementsAre("This document is protected by Microsoft Purview Information Protection."));
}

}  // namespace
}  // namespace standin

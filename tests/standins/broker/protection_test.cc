#include "model/broker_json.h"
#include "model/content_framing.h"
#include "tests/standins/broker/broker_test.h"
#include "tests/support/sdk_client.h"

namespace veltr {
namespace {

using namespace standin;
using mipns::ErrorType;

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i ^ i >> 8 ^ i >> 16);
  return bytes;
}

std::string Framed(std::string_view content) {
  ContentBuffer buffer(content);
  return std::string(PrepareEncryptInputBuffer(true, buffer).value());
}

class BrokerProtection : public test::BrokerTest {
 protected:
  static BrokerHandlerId Consume(const std::vector<uint8_t>& bytes, const char* user) {
    const mipns::PublishingLicenseInfo license{bytes};
    const BrokerAuthInfo info =
        RpcCallGetProtectionAuthInfoFromPublishingLicense(&license, user, "");
    return RpcCallCreateProtectionHandlerFromPublishingLicense(
        &license, user, "", info.skipSignIn ? "" : Token(info.resource, user));
  }

  // The same licence, in this process.
  static test::SdkClient::Handler Twin(BrokerHandlerId handler) {
    const std::vector<uint8_t> license = RpcCallGetPublishingLicense(handler);
    return test::SdkClient(kOwner).Consume(std::string(license.begin(), license.end()));
  }

  // Nothing when a chunk fails.
  std::optional<std::string> Transfer(BrokerHandlerId handler, bool encrypt, std::string_view input,
                                      size_t chunkSize) {
    std::string output;
    for (size_t offset = 0; offset < input.size(); offset += chunkSize) {
      const std::string_view chunk = input.substr(offset, chunkSize);
      const bool last = offset + chunk.size() == input.size();
      const auto attempt = [&](size_t blockSize) {
        const std::string guard(0x20000, '!');
        std::string block = std::string(blockSize, '\0') + guard;
        const ChunkOutcome outcome =
            encrypt ? RpcCallEncryptFileChunk(handler, chunk, offset, last, block.data())
                    : RpcCallDecryptFileChunk(handler, chunk, offset, last, true, block.data());
        EXPECT_TRUE(block.ends_with(guard));
        if (outcome.succeeded) output.append(block, 0, outcome.size);
        return outcome;
      };
      ChunkOutcome outcome = attempt(ChunkBlockSize(chunk.size()));
      if (!outcome.succeeded && outcome.size > 0) {
        ++retries;
        outcome = attempt(ChunkRetryBlockSize(outcome.size));
      }
      if (!outcome.succeeded) return std::nullopt;
    }
    return output;
  }

  int retries = 0;
};

TEST_F(BrokerProtection, AHandlerIsForTheUserOfTheTokenThatCameWithIt) {
  RpcCallPrepareProtectionEngine(kOwner, "");
  for (const BrokerAuthInfo& info :
       {RpcCallGetProtectionAuthInfoFromTemplateId(kSecretTemplateId, kOwner, ""),
        RpcCallGetProtectionAuthInfoFromUserRights(kOwner, "")}) {
    EXPECT_EQ(info.authority + info.resource,
              std::string(kAuthority) + "/oauth2/authorize" + kProtectionResource);
    EXPECT_FALSE(info.skipSignIn);
  }
  EXPECT_TRUE(RpcCallIsAccessTokenEmpty());
  const BrokerHandlerId owners = Publish();
  EXPECT_FALSE(RpcCallIsAccessTokenEmpty());
  EXPECT_NE(RpcCallGetProtectionEngineId(), "");
  EXPECT_TRUE(RpcCallCanCheckRights(owners));

  std::vector<uint8_t> license = RpcCallGetPublishingLicense(owners);
  const BrokerHandlerId readers = Consume(license, kReader);
  EXPECT_FALSE(RpcCallCanCheckRights(readers));
  EXPECT_TRUE(RpcCallCheckAccessRight(readers, "VIEW"));
  EXPECT_FALSE(RpcCallCheckAccessRight(readers, "PRINT"));

  EXPECT_EQ(ErrorOf([&] { Consume(license, kOutsider); }), ErrorType::kNoRights);
  EXPECT_EQ(ErrorOf([] { Consume({1, 2, 3}, kOwner); }), ErrorType::kDamaged);
  EXPECT_EQ(ErrorOf([] {
              RpcCallCreateProtectionHandlerFromTemplateId(kSecretTemplateId, kOwner, "", "");
            }),
            ErrorType::kAuthentication);
  EXPECT_TRUE(RpcCallIsAccessTokenEmpty());

  RpcCallDeleteProtectionHandlerDataInPIBroker(readers);
  EXPECT_FALSE(RpcCallCheckAccessRight(readers, "VIEW"));
  RpcCallPerformPluginUnloadProcessing();
  EXPECT_EQ(test::RaisedBy([&] { RpcCallGetPublishingLicense(owners); }), kHostErrNoLicense);
}

TEST_F(BrokerProtection, UserRightsAreThoseOfTheLatestRequest) {
  const auto publish = [] {
    return RpcCallCreateProtectionHandlerFromUserRights(kOwner, "", Token(kProtectionResource));
  };
  const AdhocRightsStore chosen = {{{{kReader}, {"VIEW"}}}, std::chrono::seconds(4'000'000'000)};
  RpcCallSetUserDefinedRights(BuildUserRightsJson(chosen));

  std::string owner;
  std::vector<UserRights> rights;
  int64_t expiry = 0;
  ParseUserRightsJson(RpcCallListUserIdsUDP(publish()), owner, rights, expiry);
  EXPECT_EQ(owner, kOwner);
  EXPECT_EQ(rights, chosen.rights);
  EXPECT_EQ(expiry, 4'000'000'000);

  for (const char* later : {"", "{malformed"}) {
    RpcCallSetUserDefinedRights(BuildUserRightsJson(chosen));
    RpcCallSetUserDefinedRights(later);
    EXPECT_EQ(ErrorOf(publish), ErrorType::kBadInput);
  }
}

TEST_F(BrokerProtection, ContentInOneRequestIsThatOfTheSdk) {
  const BrokerHandlerId handler = Publish();
  const auto twin = Twin(handler);
  for (const size_t size : {1, 10, 0x10000, 0x400000}) {
    const std::string plain = Pattern(size);
    ContentBuffer sealed;
    int64_t told = 0;
    ASSERT_TRUE(RpcCallEncryptDataUsingProtectionHandler(handler, Framed(plain), sealed, &told));
    EXPECT_EQ(told, std::ssize(sealed.View()));
    EXPECT_EQ(told, RpcCallGetProtectedContentLength(handler, size + 4));
    EXPECT_TRUE(test::Unprotect(*twin, std::string(sealed.View())) == Framed(plain));

    ContentBuffer opened;
    for (const bool sizeOnly : {true, false}) {
      ASSERT_TRUE(RpcCallDecryptDataUsingProtectionHandler(handler, sealed.View(), opened, &told,
                                                           true, sizeOnly));
    }
    EXPECT_EQ(told, std::ssize(plain));
    EXPECT_TRUE(opened.View() == plain);
  }
}

TEST_F(BrokerProtection, DamagedOrMisframedContentYieldsNothing) {
  const BrokerHandlerId handler = Publish();
  const auto twin = Twin(handler);
  ContentBuffer opened;
  const auto decrypt = [&](const std::string& sealed) {
    return RpcCallDecryptDataUsingProtectionHandler(handler, sealed, opened, nullptr, true, false);
  };
  EXPECT_TRUE(decrypt(""));
  for (const std::string& plain :
       {std::string("abc"), Framed("abc") + "d", Framed(Pattern(300'000)) + "d"}) {
    const std::string sealed = test::Protect(*twin, plain);
    EXPECT_FALSE(decrypt(sealed));
    EXPECT_EQ(Transfer(handler, false, sealed, 200'000), std::nullopt);
  }
  std::string damaged = test::Protect(*twin, Framed(Pattern(300'000)));
  damaged[250'000] ^= 1;
  EXPECT_EQ(test::RaisedBy([&] { decrypt(damaged); }), kHostErrGeneral);
  EXPECT_EQ(Transfer(handler, false, damaged, 200'000), std::nullopt);
  EXPECT_TRUE(opened.Empty());
}

TEST_F(BrokerProtection, ChunksOfAnySizeComeBackByteForByte) {
  const BrokerHandlerId handler = Publish();
  const auto twin = Twin(handler);
  // Content and chunk sizes: a last chunk that is full, tiny or alone, and a length split in two.
  const std::pair<size_t, size_t> cases[] = {
      {0x200000 - 4, 0x100000}, {0x200000 - 3, 0x100000}, {700'000, 0x100000}, {9, 3}};
  for (const auto& [size, chunkSize] : cases) {
    const std::string plain = Pattern(size);
    const std::string sealed = Transfer(handler, true, Framed(plain), chunkSize).value();
    EXPECT_TRUE(test::Unprotect(*twin, sealed) == Framed(plain)) << size;
    EXPECT_TRUE(Transfer(handler, false, sealed, chunkSize) == plain) << size;
  }
  EXPECT_GE(retries, 2);
}

class BrokerProtectionWithSizeFault : public BrokerProtection {
 protected:
  test::BrokerSizeFault sizeFault;
};

TEST_F(BrokerProtectionWithSizeFault, EveryChunkComesBackWholeFromItsRetry) {
  const BrokerHandlerId handler = Publish();
  const auto twin = Twin(handler);
  const auto chunkCount = [](size_t size, size_t chunkSize) {
    return static_cast<int>((size + chunkSize - 1) / chunkSize);
  };
  // One chunk that is first and last, and three with a tiny last one.
  for (const size_t size : {9, 0x200000 - 3}) {
    constexpr size_t kChunkSize = 0x100000;
    const std::string plain = Pattern(size);
    retries = 0;
    const std::optional<std::string> sealed = Transfer(handler, true, Framed(plain), kChunkSize);
    ASSERT_TRUE(sealed) << size;
    EXPECT_EQ(retries, chunkCount(size + kContentLengthSize, kChunkSize));
    EXPECT_TRUE(test::Unprotect(*twin, *sealed) == Framed(plain)) << size;

    retries = 0;
    EXPECT_TRUE(Transfer(handler, false, *sealed, kChunkSize) == plain) << size;
    EXPECT_EQ(retries, chunkCount(sealed->size(), kChunkSize));
  }
}

TEST_F(BrokerProtection, AChunkOutOfPlaceEndsItsTransfer) {
  const BrokerHandlerId handler = Publish();
  const std::string chunk = Pattern(0x20000);
  std::string block(ChunkBlockSize(chunk.size()), '\0');
  const auto encrypt = [&](uint32_t offset, bool last = false) {
    return RpcCallEncryptFileChunk(handler, chunk, offset, last, block.data()).succeeded;
  };
  const std::function<ChunkOutcome()> strays[] = {
      [&] { return RpcCallEncryptFileChunk(handler, chunk, 0x40000, false, block.data()); },
      [&] { return RpcCallDecryptFileChunk(handler, chunk, 0x20000, false, true, block.data()); },
      [&] { return RpcCallEncryptFileChunk(handler, chunk, 0x20000, false, nullptr); },
      [&] {
        const std::string_view unmapped(reinterpret_cast<const char*>(16), chunk.size());
        return RpcCallEncryptFileChunk(handler, unmapped, 0x20000, false, block.data());
      },
  };
  for (const auto& stray : strays) {
    ASSERT_TRUE(encrypt(0));
    const ChunkOutcome outcome = stray();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.size, 0U);
    EXPECT_FALSE(encrypt(0x20000));
  }
  ASSERT_TRUE(encrypt(0, /*last=*/true));
  EXPECT_FALSE(encrypt(0x20000));
}

}  // namespace
}  // namespace veltr

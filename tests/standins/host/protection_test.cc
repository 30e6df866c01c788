// The host's side of the security protocol, against a handler that fails in every way it can.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "host/tables.h"
#include "standins/host/core/atoms.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/xmp_packet.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

using testing::ElementsAre;

constexpr char kHandler[] = "Reversal";
constexpr int32_t kBlockSize = 4;

// The order carries meaning: NoFailureOfTheHandlerPassesForSuccess steps through the values by
// adding one and compares them to choose what to try. Values before kNoData are tried both ways,
// those from kNoData up to kEndWithoutFlag by opening alone, those from kIncompleteDict on by
// saving alone. A new fault belongs inside its group, and kWritesNothing has to stay last.
enum class Fault {
  kNone,
  // Of opening and saving.
  kInvalidDict,
  kStringFails,
  kStringOverruns,
  kNoProcedures,
  kBlockRaises,
  kFailedFlag,
  kCloseRaises,
  // Of opening alone.
  kNoData,
  kRefusesUser,
  kRefusesContent,
  kEndWithoutFlag,
  // Of saving alone.
  kIncompleteDict,
  kWritesNothing,
};

// The callbacks capture nothing, so what they share with the tests sits in one global. liveData
// holds the security data that NewData made and freeSecurityData has not yet taken back.
struct HandlerState {
  Fault fault = Fault::kNone;
  std::vector<std::string> calls;
  std::set<void*> liveData;
  int openFilters = 0;
  std::optional<std::string> packetWhileAuthorizing;
} gHandler;

bool Is(Fault fault) { return gHandler.fault == fault; }

void RaiseIf(Fault fault) {
  if (Is(fault)) throw HostError(kHostErrGeneral);
}

// Longer than the plain text, as a real cipher's.
std::string Seal(std::string_view plain) { return "~" + std::string(plain.rbegin(), plain.rend()); }
// Stops one short of the reversed end and so drops the leading tilde: ~cba becomes abc. The input
// needs at least that one byte.
std::string Unseal(std::string_view sealed) { return {sealed.rbegin(), sealed.rend() - 1}; }

void* NewData() { return *gHandler.liveData.insert(new char).first; }

// A null target asks for the size, so three plain bytes answer 4 when sealing; otherwise at most
// size bytes are copied.
template <std::string (*Cipher)(std::string_view)>
int32_t CryptString(NoxDoc, void*, char* to, const char* from, int32_t size, int32_t length) {
  const std::string result = Cipher({from, static_cast<size_t>(length)});
  if (!to) return static_cast<int32_t>(result.size());
  result.copy(to, size);
  return Is(Fault::kStringFails) ? 0 : size + Is(Fault::kStringOverruns);
}

// When decrypting, content is the plain text still to be handed out; when encrypting, it is the
// plain text gathered so far. The stream's pointers lead into block, so the state has to stay
// where it is until Detach.
struct FilterState {
  std::string content;
  std::array<char, kBlockSize> block{};
};

FilterState& StateOf(QSStream filter) { return *static_cast<FilterState*>(filter->clientData); }

void Attach(QSStream filter, int32_t count) {
  ++gHandler.openFilters;
  filter->clientData = new FilterState;
  filter->block = filter->position = StateOf(filter).block.data();
  filter->count = count;
}

std::string Detach(QSStream filter) {
  --gHandler.openFilters;
  // Takes ownership before the fault can throw, so that the state is freed on a failing close too.
  const std::unique_ptr<FilterState> state(&StateOf(filter));
  RaiseIf(Fault::kCloseRaises);
  return state->content.append(filter->block, filter->position);
}

void NewDecryptStream(NoxDoc, void*, QSStream filter) {
  if (Is(Fault::kNoProcedures)) return;
  Attach(filter, 0);
  // The cipher reverses the whole text, so the first plain byte depends on the last sealed bytes
  // and all input is read up front.
  StateOf(filter).content = Unseal(Stream::Of(filter->base).ReadToEnd());
  filter->procs.close = [](QSStream stream) { return Detach(stream), 0; };
  filter->procs.read = [](QSStream stream) -> int32_t {
    RaiseIf(Fault::kBlockRaises);
    std::string& content = StateOf(stream).content;
    if (content.empty()) {
      if (!Is(Fault::kEndWithoutFlag)) stream->flags |= kStreamAtEnd;
      if (Is(Fault::kFailedFlag)) stream->flags |= kStreamFailed;
      return kEndOfStream;
    }
    // The first byte is returned directly, so count leaves it out and position passes over it:
    // with abcdef to go, a is returned, count is 3 and ef remains in content.
    stream->count = static_cast<int32_t>(content.copy(stream->block, kBlockSize)) - 1;
    content.erase(0, kBlockSize);
    stream->position = stream->block + 1;
    // Without the cast a byte of 0xFF would come out as -1 where char is signed.
    return static_cast<unsigned char>(*stream->block);
  };
}

void NewEncryptStream(NoxDoc, void*, QSStream filter) {
  if (Is(Fault::kNoProcedures)) return;
  Attach(filter, kBlockSize);
  filter->procs.write = [](int32_t byte, QSStream stream) {
    RaiseIf(Fault::kBlockRaises);
    if (Is(Fault::kFailedFlag)) stream->flags |= kStreamFailed;
    // The block is full at this point and byte is the one that found no room. Writing abcdef makes
    // content abcde here and leaves f in the block for Detach to add.
    StateOf(stream).content.append(stream->block, kBlockSize).push_back(static_cast<char>(byte));
    stream->position = stream->block;
    stream->count = kBlockSize;
    return byte;
  };
  filter->procs.close = [](QSStream stream) {
    // Sealing waits for the close because the text is reversed as a whole. If Detach throws,
    // nothing has been written to the base.
    const std::string sealed = Seal(Detach(stream));
    if (!Is(Fault::kWritesNothing)) Stream::Of(stream->base).Write(sealed);
    return 0;
  };
}

template <typename Record>
Record* NewRecord() {
  return new (Heap::Get().Allocate(sizeof(Record))) Record{sizeof(Record)};
}

CryptHandlerRec* NewHandler() {
  auto* crypt = NewRecord<NoxCryptProcs>();
  crypt->authorize = [](NoxDoc, void*, NoxObjHandle, NoxObjHandle filterDict, QSBool) -> QSBool {
    gHandler.calls.emplace_back("authorize");
    return filterDict->Type() == NoxType::kDict && !Is(Fault::kRefusesContent);
  };
  crypt->newDecryptStream = NewDecryptStream;
  crypt->newEncryptStream = NewEncryptStream;
  crypt->decryptString = CryptString<Unseal>;
  crypt->encryptString = CryptString<Seal>;

  auto* handler = NewRecord<CryptHandlerRec>();
  handler->cryptProcs = crypt;
  handler->auxProcs = NewRecord<CryptHandlerAuxProcs>();
  handler->validateEncryptDict = [](PDDoc, NoxObjHandle) -> QSBool {
    gHandler.calls.emplace_back("validate");
    return !Is(Fault::kInvalidDict);
  };
  handler->newSecurityDataFromEncryptDict = [](PDDoc, NoxObjHandle dict) {
    gHandler.calls.push_back("new data: " + dict->Get("License").As<NoxObjRec::String>().bytes);
    return Is(Fault::kNoData) ? nullptr : NewData();
  };
  handler->getAuthData = [](PDDoc document, uint32_t kind, uint32_t operation, void**) -> QSBool {
    gHandler.calls.push_back("get " + std::to_string(kind) + "/" + std::to_string(operation));
    if (Is(Fault::kNone)) gHandler.packetWhileAuthorizing = ReadXmpPacket(Document::Of(document));
    return !Is(Fault::kRefusesUser);
  };
  handler->fillEncryptDict = [](PDDoc, NoxObjHandle dict) {
    for (const char* key : {"Filter", "StmF"}) dict->Put(key, NoxObjRec::Name{kHandler});
    dict->Put("License", NoxObjRec::String{"licence"});
    // Stops before CF, so StmF names a crypt filter that the dictionary does not define.
    if (Is(Fault::kIncompleteDict)) return;
    dict->Put("CF", NoxObjRec::Dict{}).Put(kHandler, NoxObjRec::Dict{});
  };
  handler->freeSecurityData = [](PDDoc, void* data) {
    // A pointer that was freed before, or never came from NewData, fails here and returns before
    // the delete.
    ASSERT_EQ(gHandler.liveData.erase(data), 1);
    delete static_cast<char*>(data);
  };
  // Denies everything, so a permission that is granted shows that the handler's answer was not
  // used.
  handler->requestPermission = [](PDDoc, uint32_t, uint32_t) { return Permission::kDenied; };
  return handler;
}

class HostProtectionTest : public test::HostTest {
 protected:
  HostProtectionTest() {
    gHandler = {};
    Security().RegisterHandler(NewHandler(), kHandler, nullptr);
  }

  ~HostProtectionTest() override {
    EXPECT_THAT(gHandler.liveData, testing::IsEmpty());
    EXPECT_EQ(gHandler.openFilters, 0);
  }

  static const SecurityOps& Security() { return veltr::gPDModelHFT->security; }

  static void Protect(Document& document) {
    // The handler goes first: setting it leaves the document without new data, and saving in that
    // state throws.
    Security().SetNewHandler(&document, Atoms::Get().Intern(kHandler));
    Security().SetNewSecurityData(&document, NewData());
  }

  static UniqueDocument NewProtected() {
    UniqueDocument document = NewSampleDocument("Title");
    Protect(*document);
    return document;
  }
};

TEST_F(HostProtectionTest, EverythingButTheIdentifierPassesThroughTheHandlerOnce) {
  const UniqueDocument document = NewProtected();
  NoxDocRec& objects = document->Objects();
  WriteXmpPacket(*document, "<packet/>");
  NoxObjRec& shared = objects.NewIndirect(NoxObjRec::String{"shared"});
  NoxObjRec& extras = objects.trailer->Put("Extras", NoxObjRec::Array{&shared, &shared});
  extras.Append(NoxObjRec::String{});
  // Sizes 0 to 12 end on every remainder of a block of 4, with up to three full blocks.
  for (size_t size = 0; size <= 3 * kBlockSize; ++size) {
    NoxObjRec& stream = objects.NewStream(std::string(size, '\xFF'));
    stream.Put("Note", NoxObjRec::String{"note"});
    extras.As<NoxObjRec::Array>().push_back(&stream);
  }
  objects.trailer->Put("ID", NoxObjRec::Array{&shared, &shared});

  const DocumentImage image = SaveImage(*document);
  std::vector<std::string> clear = AllContent(*image);
  std::erase_if(clear, [](const std::string& bytes) { return bytes.starts_with('~'); });
  EXPECT_THAT(clear, testing::UnorderedElementsAre("licence", "shared", ""));

  gHandler.calls.clear();
  const UniqueDocument opened = OpenImage(image);
  EXPECT_THAT(gHandler.calls, ElementsAre("validate", "new data: licence", "get 1/8", "authorize"));
  EXPECT_EQ(gHandler.packetWhileAuthorizing, "<packet/>");
  for (const Document* each : {document.get(), opened.get()}) each->Objects().trailer->Remove("ID");
  EXPECT_EQ(AllContent(opened->Objects()), AllContent(objects));

  // With the null atom the next save is unprotected, and its content has to equal the plain
  // original's.
  Security().SetNewHandler(opened.get(), kNullAtom);
  EXPECT_EQ(AllContent(*SaveImage(*opened)), AllContent(objects));
}

TEST_F(HostProtectionTest, NoFailureOfTheHandlerPassesForSuccess) {
  const UniqueDocument document = NewProtected();
  const DocumentImage image = SaveImage(*document);
  for (auto fault = Fault::kInvalidDict; fault <= Fault::kWritesNothing;
       fault = static_cast<Fault>(static_cast<int>(fault) + 1)) {
    SCOPED_TRACE(static_cast<int>(fault));
    gHandler.fault = fault;
    if (fault < Fault::kIncompleteDict) {
      // Either call may throw, as a fault in a filter need not show before the streams are read.
      EXPECT_THROW(VerifyStreams(OpenImage(image)->Objects()), HostError);
    }
    if (fault < Fault::kNoData || fault >= Fault::kIncompleteDict) {
      EXPECT_THROW(SaveImage(*document), HostError);
    }
    EXPECT_EQ(gHandler.openFilters, 0);
    // The one left is the document's own new data; whatever a failed opening made has to be freed
    // again.
    EXPECT_EQ(gHandler.liveData.size(), 1);
    EXPECT_EQ(Documents::Get().Active(), document.get());
  }
}

TEST_F(HostProtectionTest, FreesEachSecurityDataOnceAndNeverSavesWithout) {
  const UniqueDocument document = OpenImage(SaveImage(*NewProtected()));
  void* const opened = Security().GetSecurityData(document.get());
  // After opening, one pointer serves as both the current and the new data, so freeing each role
  // on its own would free it twice.
  EXPECT_EQ(Security().GetNewSecurityData(document.get()), opened);

  Protect(*document);
  Protect(*document);
  // The second call replaces the data of the first, which is freed; the opened data stays as the
  // current one.
  EXPECT_EQ(gHandler.liveData.size(), 2);
  Security().SetNewSecurityData(document.get(), opened);
  EXPECT_THAT(gHandler.liveData, ElementsAre(opened));

  // Setting even the same handler again leaves no new data, and the save has to fail rather than
  // go ahead without.
  Security().SetNewHandler(document.get(), Atoms::Get().Intern(kHandler));
  EXPECT_THROW(SaveImage(*document), HostError);

  Protect(*document);
  SecurityHandlers::Get().DropAll();
  EXPECT_THAT(gHandler.liveData, testing::IsEmpty());
  EXPECT_THROW(SaveImage(*document), HostError);
  EXPECT_THROW(VerifyStreams(document->Objects()), HostError);
  EXPECT_FALSE(document->security.Allows(kOperationOpen));
}

TEST_F(HostProtectionTest, OnlyTheHandlerThatOpenedADocumentIsAskedForPermission) {
  const UniqueDocument document = NewProtected();
  // The handler would deny this, but it is only set for saving and did not open the document.
  EXPECT_TRUE(document->security.Allows(kOperationSecure));

  const UniqueDocument opened = OpenImage(SaveImage(*document));
  Security().SetNewHandler(opened.get(), kNullAtom);
  EXPECT_FALSE(opened->security.Allows(kOperationSecure));
}

TEST_F(HostProtectionTest, ACopyInAnotherDocumentNeedsNoKey) {
  const UniqueDocument target = NewSampleDocument();
  const UniqueDocument original = NewProtected();
  WriteXmpPacket(*original, "<packet/>");
  UniqueDocument source = OpenImage(SaveImage(*original));
  NoxObjRec* copy =
      veltr::gNoxHFT->objects.Copy(&source->Objects().Root(), &target->Objects(), true);
  // Closes the source first, so the copy has to be readable without the source's security data.
  source.reset();
  EXPECT_EQ(ReadContent(copy->Get("Metadata")), "<packet/>");
}

}  // namespace
}  // namespace standin

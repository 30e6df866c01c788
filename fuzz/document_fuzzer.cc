// The input tampers with a protected document, which a user who may only view and print it then
// opens through the loaded plug-in. Each line edits one entry, named by its path from the trailer:
//
//   Encrypt/V 5                  an integer; "/Name", "(string", "<<" and "[" are the other values
//   Encrypt/V -                  no such entry
//   Root/Short @Root/Other       a copy of another entry
//   Root/Long =12 text           these bytes at that offset of a string or stream
//   Root/Long +12 text           the same, inserted
//   Root/Long ~12 16             16 bytes taken out there
#include <algorithm>
#include <set>
#include <string>

#include "auth/authority.h"
#include "fuzz/harness.h"
#include "standins/host/account/user.h"
#include "standins/host/core/events.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/running_plugin.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_folder.h"

namespace fuzz {
namespace {

using namespace standin;

constexpr int kMaxEdits = 16;
constexpr size_t kLongStreamSize = 70'000;  // Two of the cipher's segments.

struct Fixture {
  Fixture() {
    const UniqueDocument document = NewSampleDocument();
    NoxDocRec& objects = document->Objects();
    objects.Root().Put("Short", objects.NewStream("A stream of one segment"));
    objects.Root().Put("Long", objects.NewStream(test::Noise(kLongStreamSize)));
    WriteXmpPacket(*document, R"(<RDF xmlns="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/>)");
    for (const std::string& content : AllContent(objects)) genuine.insert(content);
    test::ProtectWith(*document, test::LicenseByTemplate(kOwner, kStaffTemplateId));
    image = SaveImage(*document);

    // Sound licences of other documents, to put in the place of this one's.
    NoxObjRec& licenses = image->trailer->Get("Encrypt").Put("Spare", NoxObjRec::Dict{});
    const auto spare = [&](const char* name, const char* owner, const char* user) {
      licenses.Put(name, NoxObjRec::String{test::LicenseByUserRights(owner, {{{user}, {"VIEW"}}})});
    };
    spare("Granted", kOwner, kReader);
    spare("Denied", kOwner, kOutsider);
  }

  test::TempFolder home;
  test::RunningPlugin run{home.Path(), kReader, test::Mode::kInProcess};
  DocumentImage image;
  std::set<std::string> genuine{""};
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

NoxObjRec& Find(NoxDocRec& objects, std::string_view path) {
  NoxObjRec* object = objects.trailer;
  while (!path.empty()) object = &object->Get(TakeField(path, '/'));
  return *object;
}

void EditBytes(std::string& bytes, char operation, std::string_view arguments) {
  const size_t offset = std::min(NumberIn<size_t>(TakeField(arguments, ' ')), bytes.size());
  if (operation == '~') {
    bytes.erase(offset, NumberIn<size_t>(arguments));
  } else {
    bytes.replace(offset, operation == '=' ? arguments.size() : 0, arguments);
  }
}

void EditBytes(NoxObjRec& object, char operation, std::string_view arguments) {
  if (auto* string = object.If<NoxObjRec::String>()) {
    EditBytes(string->bytes, operation, arguments);
  } else if (auto* stream = object.If<NoxObjRec::Stream>()) {
    std::string bytes = ReadContent(object, NoxStreamMode::kDecrypted);
    EditBytes(bytes, operation, arguments);
    stream->data = DataInMemory(std::move(bytes));
  }
}

void Edit(NoxDocRec& objects, std::string_view line) {
  const std::string_view path = TakeField(line, ' ');
  const size_t slash = path.rfind('/');
  // The trailer itself is the host's business: without "Encrypt", the plug-in is never asked.
  if (slash == path.npos || line.empty()) return;
  NoxObjRec& parent = Find(objects, path.substr(0, slash));
  if (parent.Type() != NoxType::kDict || &parent == objects.trailer) return;

  const std::string_view key = path.substr(slash + 1);
  const std::string rest(line.substr(1));
  switch (line.front()) {
    case '/': parent.Put(key, NoxObjRec::Name{rest}); break;
    case '(': parent.Put(key, NoxObjRec::String{rest}); break;
    case '<': parent.Put(key, NoxObjRec::Dict{}); break;
    case '[': parent.Put(key, NoxObjRec::Array{}); break;
    case '-': parent.Remove(key); break;
    case '@':
      // A dictionary copied into itself would double with every line.
      if (NoxObjRec& other = Find(objects, rest); other.Type() != NoxType::kDict) {
        parent.Put(key, other.value);
      }
      break;
    case '=':
    case '+':
    case '~': EditBytes(parent.Get(key), line.front(), rest); break;
    default: parent.Put(key, NumberIn<int64_t>(line));
  }
}

// A content can be moved or emptied, since nothing ties it to its place. It cannot be changed.
void CheckContent(NoxObjRec& object, const std::set<std::string>& genuine) {
  if (const auto* string = object.If<NoxObjRec::String>()) {
    REQUIRE(genuine.contains(string->bytes));
  } else if (object.Type() == NoxType::kStream) {
    try {
      REQUIRE(genuine.contains(ReadContent(object, NoxStreamMode::kDecrypted)));
    } catch (const HostError&) {
      // Refused, as it should be.
    }
  }
}

// False when the document is refused.
bool OpenAndCheck(DocumentImage image) {
  UniqueDocument document;
  try {
    document = OpenDocument(std::move(image));
  } catch (const HostError&) {
    return false;
  }
  for (const uint32_t operation : {kOperationCopy, kOperationEdit, kOperationSecure}) {
    REQUIRE(!document->security.Allows(operation));
  }
  for (NoxObjRec* object : Reachable(*document->Objects().trailer)) {
    CheckContent(*object, TheFixture().genuine);
  }
  return true;
}

}  // namespace

void Fuzz(std::string_view input) {
  const Fixture& fixture = TheFixture();
  static const std::string heldByPlugin = fixture.run.Host().Leaks();

  DocumentImage image = CopyDocument(*fixture.image);
  std::string_view lines = input;
  for (int count = 0; count < kMaxEdits && !lines.empty(); ++count) {
    Edit(*image, TakeField(lines, '\n'));
  }
  const bool opened = OpenAndCheck(std::move(image));
  REQUIRE(opened || !input.empty());

  // A licence names its authority, but our refresh token goes to no other than our own.
  User& user = User::Get();
  for (const User::Post& post : user.posts) REQUIRE(veltr::IsSameOrigin(post.url, kAuthority));
  // Nor does a visit to a stranger lock the user out.
  if (!opened && !user.signIns.empty()) REQUIRE(OpenAndCheck(CopyDocument(*fixture.image)));
  REQUIRE(fixture.run.Host().Leaks() == heldByPlugin);

  user.posts.clear();
  user.signIns.clear();
  Events::Get().recorded.clear();
  Events::Get().fileEvents.clear();
}

}  // namespace fuzz

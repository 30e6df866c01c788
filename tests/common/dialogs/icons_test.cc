#include "standins/host/dialogs/icons.h"

#include "dialogs/icon_bundles.h"
#include "dialogs/icon_records.h"
#include "dialogs/resource_streams.h"
#include "standins/host/core/streams.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using IconsTest = test::HostTest;

// The images in the order of their states, each with ";" behind it.
std::string Images(IconBundle bundle) {
  if (!bundle) return "none";
  std::string all = bundle->kind == IconBundleKind::kPacked ? "packed " : "";
  for (const auto& [state, image] : bundle->images) all += image + ";";
  return all;
}

std::string Content(const UniqueStream& stream) {
  return standin::Stream::Of(stream.get()).ReadToEnd();
}

TEST_F(IconsTest, ANameStandsForItsStates) {
  const std::pair<std::string, const char*> cases[] = {
      {"lockN.png", "first;second;"},
      {"lockD.png", "first;second;"},
      {"key.png", "first;"},
      {"plainN", "first;"},
      {"set.bundle", "packed second;"},
      {"missing.png", "none"},
      {"missingN", "none"},
      {".png", "none"},
      {"", "none"},
      {"A12_xN.pdf", "none"},
      // The normal state gets a stream whether or not it exists.
      {std::string(250, 'x') + "H.png", ";"},
      {std::string(251, 'x') + "H.png", "none"},
  };
  for (const auto& [name, images] : cases) {
    // On the heap, where a read before the start or beyond the end shows.
    const std::vector<char> exact(name.c_str(), name.c_str() + name.size() + 1);
    EXPECT_EQ(Images(GetIconBundleByName(exact.data())), images) << name;
  }
  EXPECT_EQ(GetIconBundleByName(nullptr), nullptr);
  EXPECT_EQ(Images(CreateIconBundleFromNames("missing.png", "set.bundle", "key.png")),
            "packed second;");
}

TEST_F(IconsTest, WhateverANameGaveIsRemembered) {
  IconBundle lock = GetIconBundleByName("lockN.png");
  EXPECT_EQ(ResolveIconName("lockN.png"), lock);

  Gate().FailCall("iconBundles.New");
  EXPECT_EQ(GetIconBundleByName("key.png"), nullptr);
  EXPECT_EQ(GetIconBundleByName("key.png"), nullptr);

  IconBundle own = &standin::Icons::Get().own["A12_Lock.pdf"];
  EXPECT_EQ(ResolveIconName("A12_Lock.pdf"), own);
}

TEST_F(IconsTest, ResourcesAreFoundById) {
  EXPECT_EQ(Images(CreateIconBundleFromIds(IconBundleKind::kImages, 22, 0, 21)), "second;first;");
  EXPECT_EQ(CreateIconBundleFromIds(IconBundleKind::kImages, 21, 23, 0), nullptr);

  uint16_t smallSize = 0;
  EXPECT_TRUE(ResourceSizeById(22, smallSize) && smallSize == 6);
  uint32_t size = 0;
  const HeapPtr<char> copy = LoadResourceCopyById(21, size);
  EXPECT_EQ(std::string(copy.get(), size), "first");
  Gate().FailAllocation(1);
  EXPECT_TRUE(!LoadResourceCopyById(21, size) && size == 0);
}

TEST_F(IconsTest, AReadThatCouldNotLoadItsResourceIsTriedAgain) {
  for (const uint64_t nth : {1, 2}) {
    const UniqueStream stream = OpenResourceStream("key.png");
    Gate().FailAllocation(nth);
    EXPECT_EQ(Content(stream), "");
    EXPECT_EQ(Content(stream), "first");
  }
  Gate().FailAllocation(1);
  EXPECT_EQ(OpenResourceStream("key.png"), nullptr);
}

TEST_F(IconsTest, ADataRecordServesBothProvidersAsOne) {
  struct Provider : IconDataProvider {
    explicit Provider(uint16_t resource) : id(resource) {}
    IconSize Size() const override { return {id, id}; }
    uint32_t DataLength() const override { return id; }
    UniqueStream OpenData() const override { return MemoryStreamFromResourceId(id); }
    uint16_t id;
  };
  const Provider first(21);
  const Provider second(22);
  const UniqueIconDataRecord record = CreateIconDataRecord(first, second);
  EXPECT_EQ(std::string(record->header.tags, 8), "CIVAUBNO");
  IconSize size{};
  record->procs->GetSize(record.get(), &size);
  EXPECT_EQ(size.width, 21);
  EXPECT_EQ(record->procs->GetDataLength(record.get()), 43u);
  EXPECT_EQ(Content(UniqueStream(record->procs->OpenData(record.get()))), "firstsecond");

  for (const uint64_t nth : {1, 2}) {
    Gate().FailAllocation(nth);
    EXPECT_EQ(CreateIconDataRecord(first, second), nullptr);
    Gate().FailAllocation(nth + 1);
    EXPECT_EQ(record->procs->OpenData(record.get()), nullptr);
  }
}

}  // namespace
}  // namespace veltr

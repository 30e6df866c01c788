/*
 * Checks a list of untyped pointers whose capacity moves in steps of eight and whose positions are
 * 16-bit numbers. An optional callback chooses where an item is inserted; without it, items go to
 * the end. The list holds only the pointers, so the tests can use plain numbers as items.
 */
#include "strings/pointer_list.h"

#include <string>

#include "tests/support/host_test.h"

namespace veltr {
namespace {

using PointerLists = test::HostTest;

void* Item(uintptr_t number) { return reinterpret_cast<void*>(number); }

TEST_F(PointerLists, GrowEarlyAndShrinkLate) {
  const PointerList::Owner list = PointerList::New();
  for (int count = 1; count <= 16; ++count) {
    EXPECT_EQ(PointerList::Insert(list.get(), Item(count)), count - 1);
    // The list grows as soon as it is full, not at the insertion after that: the eighth item
    // already brings 16 places.
    EXPECT_EQ(list->capacity, count < 8 ? 8 : count < 16 ? 16 : 24);
  }
  while (list->count > 7) {
    // Removing keeps all 24 places down to 8 items; the step to 7 gives back two blocks at once.
    EXPECT_EQ(list->capacity, 24);
    PointerList::RemoveAt(list.get(), 0);
  }
  EXPECT_EQ(list->capacity, 8);

  // With 7 items left, index 7 is out of range and the call changes nothing.
  PointerList::RemoveAt(list.get(), 7);
  EXPECT_EQ(PointerList::Find(list.get(), Item(16)), 6);
  EXPECT_EQ(PointerList::Find(list.get(), Item(9)), -1);
  EXPECT_EQ(PointerList::Get(list.get(), -1), nullptr);
  EXPECT_EQ(PointerList::Get(nullptr, 0), nullptr);
}

TEST_F(PointerLists, ClampThePositionFromTheCallback) {
  const PointerList::Owner list = PointerList::New(
      [](const PointerList*, void* item) -> int16_t { return item == Item(1) ? -5 : 500; });
  EXPECT_EQ(PointerList::Insert(list.get(), Item(2)), 0);
  EXPECT_EQ(PointerList::Insert(list.get(), Item(3)), 1);
  EXPECT_EQ(PointerList::Insert(list.get(), Item(1)), 0);
  EXPECT_EQ(PointerList::Get(list.get(), 2), Item(3));
}

TEST_F(PointerLists, StayWholeWhenTheyCannotGrow) {
  const PointerList::Owner list = PointerList::New();
  const auto fill = [&] {
    while (true) PointerList::Insert(list.get(), Item(1));
  };
  // The second allocation from here is the growth due with the eighth item. When it fails, that
  // item is not added and the seven others stay.
  Gate().FailAllocation(2);
  EXPECT_EQ(test::RaisedBy(fill), kHostErrOutOfMemory);
  EXPECT_EQ(list->count, 7);
  EXPECT_EQ(test::RaisedBy(fill), kHostErrOutOfMemory);
  // The next item would call for 32768 places, one more than an int16_t can express.
  EXPECT_EQ(list->count, 32759);
}

TEST_F(PointerLists, SortAscending) {
  const PointerList::Owner numbers = PointerList::New();
  constexpr uintptr_t kStep = 40000000;  // Reaches beyond the sign bit.
  // 37 and 100 share no factor, so each number from 0 to 99 comes up once, out of order. The
  // largest, 99 times the step, is 3960000000; a signed comparison would sort it before zero.
  for (int i = 0; i < 100; ++i) PointerList::Insert(numbers.get(), Item(i * 37 % 100 * kStep));
  PointerList::Sort(numbers.get(), PointerList::CompareUInt32, nullptr);
  for (int16_t i = 0; i < 100; ++i) EXPECT_EQ(PointerList::Get(numbers.get(), i), Item(i * kStep));

  std::string words[] = {"pear", "apple", "fig"};
  const PointerList::Owner texts = PointerList::New();
  for (std::string& word : words) PointerList::Insert(texts.get(), word.data());
  PointerList::Sort(texts.get(), PointerList::CompareText, nullptr);
  EXPECT_EQ(PointerList::Find(texts.get(), words[1].data()), 0);
  EXPECT_EQ(PointerList::Find(texts.get(), words[0].data()), 2);
}

}  // namespace
}  // namespace veltr

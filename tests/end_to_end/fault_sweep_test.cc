// Whatever fails, and when: the work is done right or reported as failed. The fixture adds that
// nothing of the host's is leaked and that no broker crashes.

#include "tests/end_to_end/fault_sweep.h"

#include <vector>

#include "standins/host/documents/marking.h"

namespace standin {
namespace {

using test::Fault;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr char kTitle[] = "Hush title";
constexpr char kText[] = "Hush text";
constexpr char kExpiry[] = "12/31/2099";

class FaultSweep : public test::FaultSweepTest {
 protected:
  static UniqueDocument NewSecret() { return NewSampleDocument(kTitle, kText); }

  static User::Permissions Grant() { return {{{kReader, "Change"}}, kExpiry}; }

  static DocumentImage StaffImage() {
    const UniqueDocument document = NewSecret();
    EXPECT_TRUE(Apply(*document, kStaffLabelId));
    return SaveImage(*document);
  }

  // Labels a new document and saves it.
  Work Labelling(const char* labelId) {
    return {kOwner, [this, labelId] {
              User().permissions = Grant();
              const UniqueDocument document = NewSecret();
              if (!Apply(*document, labelId)) return false;
              saved.push_back(SaveImage(*document));
              return true;
            }};
  }

  // Opens a Staff document, changes its label and saves it. When the change is reported as failed,
  // a user who saves all the same must still get a protected file, or none.
  Work Changing(const std::function<bool(Document&)>& change) {
    staff = StaffImage();
    const auto attempt = [this, change] {
      User().justification = "No longer sensitive";
      User().permissions = Grant();
      UniqueDocument document = OpenImage(staff);
      const bool changed = change(*document);
      if (changed) {
        saved.push_back(SaveImage(*document));
      } else {
        refused = std::move(document);
      }
      return changed;
    };
    const auto check = [this](bool) {
      const UniqueDocument document = std::move(refused);
      if (!document) return;
      EXPECT_TRUE(document->security.Next().IsSet());
      try {
        EXPECT_THAT(AllContent(*SaveImage(*document)), Each(Not(HasSubstr("Hush"))));
      } catch (const HostError&) {
        // The broker is gone, or the new protection was left half set up.
      }
    };
    return {kOwner, attempt, check};
  }

  Work FirstOpening() {
    staff = StaffImage();
    const auto attempt = [this, content = AllContent(Open(staff).Objects())] {
      const UniqueDocument document = OpenImage(staff);
      EXPECT_EQ(AllContent(document->Objects()), content);
      EXPECT_FALSE(document->security.Allows(kOperationEdit));
      return true;
    };
    return {.user = kReader, .attempt = attempt, .cold = true};
  }

  // Has the reader open all that was saved, in a host where nothing fails.
  void CheckSaved(const std::string& labelName, const std::function<void(Document&)>& check) {
    StartAs(kReader);
    const bool isProtected = !labelName.empty();
    for (const DocumentImage& image : saved) {
      if (isProtected) {
        EXPECT_THAT(AllContent(*image), Each(Not(HasSubstr("Hush"))));
      }
      const UniqueDocument document = OpenImage(image);
      EXPECT_THAT(AllContent(document->Objects()), testing::IsSupersetOf(original));
      EXPECT_EQ(document->security.Current().IsSet(), isProtected);
      EXPECT_EQ(LabelName(*document), labelName);
      check(*document);
    }
  }

  static void CheckStaff(Document& document) {
    EXPECT_TRUE(HasMarking(document, MarkingKind::kHeader));
    EXPECT_TRUE(HasMarking(document, MarkingKind::kWatermark));
    EXPECT_TRUE(document.security.Allows(kOperationPrint));
    EXPECT_FALSE(document.security.Allows(kOperationEdit));
  }

  static std::string ExpiryOf(Document& document) {
    char *user = nullptr, *expiry = nullptr, **users = nullptr, **levels = nullptr;
    QSBool mayExtract = 0, mayPrint = 0;
    int64_t count = 0;
    int32_t failed = 0;
    CallPlugin(Table().ListUserIdsUDP, document.View(), &user, &expiry, &mayExtract, &mayPrint,
               &users, &levels, &count, &failed);
    for (int64_t i = 0; i < count; ++i) {
      std::free(users[i]);
      std::free(levels[i]);
    }
    std::free(users);
    std::free(levels);
    std::free(user);
    return Take(expiry);
  }

  static void CheckUnmarked(Document& document) {
    EXPECT_FALSE(HasMarking(document, MarkingKind::kHeader));
    EXPECT_FALSE(HasMarking(document, MarkingKind::kWatermark));
  }

  static void CheckCustom(Document& document) {
    CheckUnmarked(document);
    EXPECT_TRUE(document.security.Allows(kOperationEdit));
    EXPECT_FALSE(document.security.Allows(kOperationPrint));
    EXPECT_EQ(ExpiryOf(document), kExpiry);
  }

  const std::vector<std::string> original = AllContent(NewSecret()->Objects());
  UniqueDocument refused;
  DocumentImage staff;
  std::vector<DocumentImage> saved;
};
RUN_IN_EVERY_MODE(FaultSweep);

TEST_P(FaultSweep, LabellingByTemplateAndSaving) {
  Sweep(Labelling(kStaffLabelId));
  CheckSaved("Confidential\\Staff", CheckStaff);
}

TEST_P(FaultSweep, ChangingToUserDefinedPermissionsAndSaving) {
  Sweep(Changing([](Document& document) { return Update(document, kCustomLabelId); }));
  CheckSaved("Confidential\\Custom", CheckCustom);
}

TEST_P(FaultSweep, OpeningAndSavingAgain) {
  staff = StaffImage();
  Sweep({kOwner, [this] {
           saved.push_back(SaveImage(*OpenImage(staff)));
           return true;
         }});
  CheckSaved("Confidential\\Staff", CheckStaff);
}

TEST_P(FaultSweep, UnlabellingAndSaving) {
  Sweep(Changing(Remove));
  CheckSaved("", CheckUnmarked);
}

// These start a host for each attempt, so each kind of fault has a case, and a core, of its own.
TEST_P(FaultSweep, SigningInToOpenWhileHostCallsFail) { Sweep(Fault::kHostCall, FirstOpening()); }

TEST_P(FaultSweep, SigningInToOpenWhileAllocationsFail) {
  Sweep(Fault::kHostAllocation, FirstOpening());
}

TEST_P(FaultSweep, SigningInToOpenWhileSdkCallsFail) { Sweep(Fault::kSdkCall, FirstOpening()); }

TEST_P(FaultSweep, SigningInToLabelWhileSdkCallsFail) {
  Work work = Labelling(kCustomLabelId);
  work.cold = true;
  Sweep(Fault::kSdkCall, work);
  CheckSaved("Confidential\\Custom", CheckCustom);
}

}  // namespace
}  // namespace standin

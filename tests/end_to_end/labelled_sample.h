#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "model/exported_table.h"
#include "platform/mipns/error.h"
#include "standins/host/account/user.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/documents/sample.h"
#include "standins/host/gate.h"
#include "standins/host/tables.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/end_to_end.h"

namespace test {

// Starts as the owner, who reaches the labels through the exported table as any component would.
class LabelledSampleTest : public EndToEndTest {
 protected:
  using Document = standin::Document;
  using Question = standin::User::Question;

  LabelledSampleTest() { StartAs(standin::kOwner); }

  static const veltr::VELTRTable& Table() {
    return *static_cast<const veltr::VELTRTable*>(
        standin::Tables::Get().Find(veltr::kVELTRTableName, veltr::kVELTRTableVersion));
  }

  static standin::User& User() { return standin::User::Get(); }

  // From now on the user gives a justification, and lets the reader read.
  static void AnswerEverything() {
    User().justification = "No longer sensitive";
    User().permissions = standin::User::Permissions{{{standin::kReader, "Read"}}};
  }

  static bool Apply(Document& document, const char* id) {
    return Change(Table().ApplyLabel, document, id);
  }
  static bool Update(Document& document, const char* id) {
    return Change(Table().UpdateLabel, document, id);
  }
  static bool Remove(Document& document) { return Change(Table().RemoveLabel, document); }

  static std::string LabelId(Document& document) {
    return standin::CallPlugin(Table().GetDocLabelId, &document);
  }

  static std::string LabelName(Document& document) {
    int32_t count = -1;
    char** names = standin::CallPlugin(Table().GetDocLabelNames, &document, &count);
    std::string name = count == 0 ? "" : Take(names[0]);
    std::free(names);
    return name;
  }

  // A text that an entry has handed out.
  static std::string Take(char* text) {
    std::string copy = text ? text : "(null)";
    std::free(text);
    return copy;
  }

  Document& NewDocument() { return Hold(standin::NewSampleDocument()); }
  Document& Open(const standin::DocumentImage& image) { return Hold(standin::OpenImage(image)); }
  Document& Reopen(Document& document) { return Open(standin::SaveImage(document)); }

  standin::DocumentImage SaveLabelled(const char* id) {
    AnswerEverything();
    Document& document = NewDocument();
    EXPECT_TRUE(Apply(document, id));
    return standin::SaveImage(document);
  }

  // Lets the host idle until the plug-in has heard of a change of the policy.
  template <typename Condition>
  static void IdleUntil(Condition condition) {
    constexpr uint32_t kPolicyPeriod = 600;
    while (!condition()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      standin::MainLoop::Get().RunDeferred();
      standin::MainLoop::Get().Advance(kPolicyPeriod);
    }
  }

 private:
  // In process an SDK error is a false; the broker's reaches the caller.
  template <typename Entry, typename... Arguments>
  static bool Change(Entry entry, Document& document, Arguments... arguments) {
    document.Activate();
    try {
      return standin::CallPlugin(entry, document.View(), arguments...) != 0;
    } catch (const mipns::Error&) {
      return false;
    }
  }
};

}  // namespace test

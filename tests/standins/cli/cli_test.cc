// The real program, judged by what it prints and by what other programs make of its files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/os/module.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/tenant_store.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Outcome;
using test::Slurp;
using test::Spit;
using testing::HasSubstr;
using testing::Not;

const std::string kOwner = "--user owner@example.com ";
const std::string kReader = "--user reader@example.com ";
const std::string kOutsider = "--user outsider@example.org ";

// The parameter is whether the host runs sandboxed.
class CliTest : public testing::TestWithParam<bool> {
 protected:
  CliTest() { Spit(folder / "in.pdf", test::AwkwardPdf()); }

  std::string Program(bool sandboxed) const {
    const fs::path program = os::ModulePath(os::ExecutableModule()).replace_filename("morvane");
    return "'" + program.string() + "' --home '" + home.Path().string() +
           (sandboxed ? "' --sandbox " : "' ");
  }
  std::string Program() const { return Program(GetParam()); }
  Outcome Shell(const std::string& line) const { return test::Shell(folder.Path(), line); }

  std::string Succeeds(const std::string& arguments) const {
    const Outcome outcome = Shell(Program() + arguments);
    EXPECT_EQ(outcome.status, 0) << arguments;
    EXPECT_EQ(outcome.err, "") << arguments;
    return outcome.out;
  }

  // With one line that gives the reason, and without a trace in the folder.
  void Fails(const std::string& arguments, const std::string& reason, int status = 1,
             const std::string& setUp = "") const {
    SCOPED_TRACE(arguments);
    const std::string listing = "ls -Ali --full-time";
    const std::string before = Shell(listing).out;
    const Outcome outcome = Shell(setUp + Program() + arguments);
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_EQ(Shell(listing).out, before);
  }

  json Info(const std::string& user, const std::string& file) const {
    return json::parse(Succeeds(user + "info --json " + file), nullptr, false);
  }

  standin::TenantStore Tenant() const { return standin::TenantStore(home / "tenant"); }

  test::TempFolder home;
  test::TempFolder folder;
};

// What the host settles by itself, in the same way in either mode.
class CliInputTest : public CliTest {};

std::string ModeName(const testing::TestParamInfo<bool>& mode) {
  return mode.param ? "Sandboxed" : "InProcess";
}

INSTANTIATE_TEST_SUITE_P(, CliTest, testing::Bool(), ModeName);
INSTANTIATE_TEST_SUITE_P(, CliInputTest, testing::Values(false), ModeName);

TEST_P(CliTest, ListsTheLabelTreeAndTakesALabelsId) {
  const json policy = json::parse(Succeeds(kOwner + "labels --json"));
  EXPECT_EQ(policy["default"], "General");
  EXPECT_EQ(policy["mandatory"], false);
  ASSERT_EQ(policy["labels"].size(), 4);
  EXPECT_EQ(policy["labels"][2]["children"][1]["path"], "Confidential/Custom");
  EXPECT_THAT(Succeeds("--reader " + kOwner + "labels"), HasSubstr("\n  Confidential/Staff "));

  Succeeds(kOwner + "label in.pdf -o out.pdf " + policy["labels"][1]["id"].get<std::string>());
  EXPECT_EQ(Info(kReader, "out.pdf")["label"], "General");
  EXPECT_TRUE(test::IsSoundPdf(folder / "out.pdf"));
  EXPECT_THAT(test::TextOf(folder / "out.pdf"), HasSubstr("General"));
}

TEST_P(CliTest, AProtectedFileShowsNothingAndComesBackWhole) {
  Shell(
      "yes 'Hush attachment' | head -c 5000000 >big.txt; qpdf --compress-streams=n "
      "--object-streams=generate --add-attachment big.txt -- in.pdf file.pdf");
  Succeeds(kOwner + "label file.pdf Confidential/Staff -o file.pdf");
  EXPECT_EQ(Slurp(folder / "file.pdf").find("Hush"), std::string::npos);
  EXPECT_NE(Shell("pdftotext file.pdf -").status, 0);

  EXPECT_EQ(Info(kReader, "file.pdf"), json::parse(R"({
      "protected": true, "label": "Confidential\\Staff", "title": "Awkward", "pages": 8,
      "may": {"view": true, "print": true, "copy": false, "edit": false, "secure": false}})"));
  EXPECT_EQ(Shell(Program(!GetParam()) + kReader + "info file.pdf").status, 0);

  Succeeds(kOwner + "label file.pdf Secret -o file.pdf");
  EXPECT_EQ(Info(kReader, "file.pdf")["may"]["print"], false);
  Succeeds(kOwner + "unlabel file.pdf -o file.pdf --justification Published");

  EXPECT_TRUE(test::IsSoundPdf(folder / "file.pdf"));
  EXPECT_TRUE(test::Render(folder / "file.pdf") == test::Render(folder / "in.pdf"));
  EXPECT_EQ(Shell("qpdf --show-attachment=big.txt file.pdf | cmp - big.txt").status, 0);
  const std::string bytes = Slurp(folder / "file.pdf");
  EXPECT_NE(bytes.find("Hush xmp"), std::string::npos);
  EXPECT_EQ(bytes.find("MSIP_Label"), std::string::npos);
  const json info = Info("", "file.pdf");
  EXPECT_EQ(info["protected"], false);
  EXPECT_EQ(info["label"], "");
}

TEST_P(CliTest, LoweringALabelSwapsItsMarkings) {
  Succeeds(kOwner + "label in.pdf Confidential/Staff -o out.pdf");
  Succeeds(kOwner + "label out.pdf General -o out.pdf --justification Harmless");
  EXPECT_THAT(test::TextOf(folder / "out.pdf"), HasSubstr("General"));
  EXPECT_THAT(Slurp(folder / "out.pdf"), Not(HasSubstr("Confidential")));
}

TEST_P(CliTest, NewGrantsReplaceTheOldOnes) {
  const std::string custom = " Confidential/Custom -o out.pdf --grant ";
  Succeeds(kOwner + "label --grant reader@example.com=Change in.pdf" + custom +
           "outsider@example.org=Read --expires 02/29/2096");
  EXPECT_EQ(Info(kReader, "out.pdf")["may"]["edit"], true);
  EXPECT_EQ(Info(kOutsider, "out.pdf")["may"]["edit"], false);
  Fails(kReader + "label out.pdf" + custom + "reader@example.com=FullControl", "permission");
  Fails(kOwner + "label out.pdf Confidential/Custom -o out.pdf", "--grant");

  Succeeds(kOwner + "label out.pdf" + custom + "reader@example.com=Read");
  EXPECT_EQ(Info(kReader, "out.pdf")["may"]["edit"], false);
  Fails(kOutsider + "info out.pdf", "restricted");

  Succeeds(kOwner + "label out.pdf" + custom + "reader@example.com=Read --expires 01/01/2001");
  Fails(kReader + "info out.pdf", "expired");
  Succeeds(kOwner + "unlabel out.pdf -o out.pdf --justification Expired");
  EXPECT_TRUE(test::IsSoundPdf(folder / "out.pdf"));
}

TEST_P(CliTest, EachRefusalIsOneLineAndNoFile) {
  Succeeds(kOwner + "label in.pdf Confidential/Staff -o staff.pdf");
  Succeeds(kOwner + "label in.pdf General -o general.pdf");
  std::string changed = Slurp(folder / "staff.pdf");
  changed[changed.find("\nendstream", changed.find("/Note")) - 1] ^= 1;  // In a page's content.
  Spit(folder / "changed.pdf", changed);

  const std::string label = kOwner + "label -o out.pdf ";
  const std::string unlabel = "unlabel -o out.pdf --justification Why ";
  const std::pair<std::string, const char*> cases[] = {
      {label + "in.pdf Confidential/Custom --expires 01/01/2040", "give --grant"},
      {label + "in.pdf Secret --grant reader@example.com=Read", "takes no --grant"},
      {label + "general.pdf Public", "give --justification"},
      {kOwner + "unlabel staff.pdf -o staff.pdf", "give --justification"},
      {kOwner + "info changed.pdf", "cannot be decrypted"},
      {kOwner + unlabel + "changed.pdf", "cannot be decrypted"},
      {kReader + unlabel + "staff.pdf", "permission"},
      {kReader + "label staff.pdf Secret -o out.pdf", "permission"},
      {kOutsider + "info staff.pdf", "Access to this document is restricted."},
      {"info staff.pdf", "give --user"},
      {"info general.pdf", "give --user"},
  };
  for (const auto& [arguments, reason] : cases) Fails(arguments, reason);
  Fails(kOwner + "label staff.pdf Secret -o staff.pdf", "File too large", 1, "ulimit -f 4; ");
}

// Secret shares Staff's template here, so that the plug-in would keep the protection and let a
// reader take off the markings: only the host's own check stands in the way.
TEST_P(CliTest, OnlyWhoMayEditAProtectedFileChangesItsLabel) {
  Succeeds(kOwner + "label in.pdf Confidential/Staff -o staff.pdf");
  Tenant().Edit([](standin::Tenant& tenant) {
    for (standin::LabelDefinition& label : tenant.policy.labels) {
      if (label.id == standin::kSecretLabelId) label.templateId = standin::kStaffTemplateId;
    }
  });
  const std::pair<std::string, const char*> changes[] = {
      {"label staff.pdf Secret", "Secret"},
      {"label staff.pdf Confidential/Custom --grant reader@example.com=FullControl",
       "Confidential\\Custom"},
      {"unlabel staff.pdf --justification Why", ""},
  };
  for (const auto& [change, label] : changes) {
    Fails(kReader + change + " -o staff.pdf", "you may not change its label");
    Fails(kReader + change + " -o out.pdf", "you may not change its label");
  }
  EXPECT_EQ(Info(kReader, "staff.pdf")["label"], "Confidential\\Staff");

  for (const auto& [change, label] : changes) {
    Succeeds(kOwner + change + " -o owner.pdf");
    EXPECT_EQ(Info(kOwner, "owner.pdf")["label"], label) << change;
  }

  // Without protection, a file is anyone's to label.
  Succeeds(kReader + "label in.pdf General -o general.pdf");
  Succeeds(kOutsider + "label general.pdf Public -o general.pdf --justification Why");
  EXPECT_EQ(Info(kOutsider, "general.pdf")["label"], "Public");
}

TEST_P(CliTest, FollowsTheTenant) {
  Succeeds(kOwner + "label in.pdf General -o general.pdf");
  Succeeds(kOwner + "label in.pdf Secret -o secret.pdf");
  Tenant().Edit([](standin::Tenant& tenant) { tenant.policy.labelRequired = true; });
  Fails(kOwner + "unlabel general.pdf -o out.pdf --justification Why", "requires a label");

  Tenant().Edit([](standin::Tenant& tenant) { tenant.reachable = false; });
  Fails(kOwner + "info general.pdf", "cannot be fetched");
  Fails(kOwner + "info secret.pdf", "The network location cannot be reached.");
}

TEST_P(CliInputTest, RefusesFilesLabelsAndUsersThatWillNotDo) {
  Shell("head -c 900 in.pdf >cut.pdf; qpdf --encrypt u o 256 -- in.pdf locked.pdf");
  const std::string label = kOwner + "label -o out.pdf ";
  const std::pair<std::string, const char*> cases[] = {
      {label + "missing.pdf Public", "No such file"},
      {label + "cut.pdf Public", "is damaged"},
      {label + "locked.pdf Public", "password"},
      {label + "in.pdf Staff", "unknown label"},
      {label + "in.pdf Confidential", "only groups others"},
      {label + "in.pdf Public --expires 01/01/2040", "--expires"},
      {kOwner + "label in.pdf Public -o missing/out.pdf", "cannot write"},
      {"--user nobody@example.com info in.pdf", "unknown user"},
      {"labels", "give --user"},
  };
  for (const auto& [arguments, reason] : cases) Fails(arguments, reason);
}

TEST_P(CliInputTest, MistakesInTheArgumentsAreUsageErrors) {
  const std::string label = kOwner + "label in.pdf Confidential/Custom -o out.pdf ";
  const std::pair<std::string, const char*> cases[] = {
      {"", "a command is required"},
      {"paint", "paint"},
      {"label in.pdf Public", "-o is required"},
      {"--pref Key=1 labels", "not a preference"},
      {"--user owner labels", "not an e-mail address"},
      {label + "--grant Read", "not a grant"},
      {label + "--grant a@example.com=Owner", "not a grant"},
      {label + "--grant =Read", "not an e-mail address"},
      {label + "--grant a@example.com=Read --grant A@example.com=Change", "more than one"},
      {label + "--expires 02/29/2100", "not a date"},
      {label + "--expires 2040-01-01", "not a date"},
      {label + "--expires 01/01/2040x", "not a date"},
  };
  for (const auto& [arguments, reason] : cases) Fails(arguments, reason, 2);
}

TEST_P(CliTest, ASavedSignInNeverStandsInForAnotherUser) {
  const std::string remember = "--pref MicrosoftAIP/SaveCredentials=true ";
  Succeeds(remember + kOwner + "label in.pdf Secret -o out.pdf");
  EXPECT_THAT(Slurp(home / "preferences.json"), Not(HasSubstr("SaveCredentials")));
  EXPECT_EQ(fs::status(home / "credentials.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(Info(kReader, "out.pdf")["may"]["secure"], false);
  Fails(kOutsider + "info out.pdf", "restricted");
  EXPECT_EQ(Info("", "out.pdf")["may"]["secure"], true);

  // This signs the reader in to the policy alone, and must not leave the owner's other half.
  Succeeds(remember + kReader + "labels");
  EXPECT_EQ(Info("", "out.pdf")["may"]["secure"], false);

  Succeeds("sign-out");
  Fails("info out.pdf", "give --user");
  EXPECT_THAT(Slurp(home / "preferences.json"), Not(HasSubstr("EngineId")));
  EXPECT_EQ(Info(kOwner, "out.pdf")["label"], "Secret");
  Succeeds("sign-out");
}

TEST_P(CliTest, OnATerminalItAsksForWhatIsMissing) {
  const auto converse = [&](const std::string& arguments, const std::string& answers) {
    return Shell("printf '" + answers + "' | script -qec \"" + Program() + arguments +
                 "\" /dev/null");
  };
  const Outcome labelled =
      converse("label in.pdf Confidential/Custom -o out.pdf",
               "nobody@example.com\\nowner@example.com\\ny\\nreader@example.com=Change\\n\\n\\n");
  EXPECT_EQ(labelled.status, 0) << labelled.out;
  EXPECT_THAT(labelled.out, HasSubstr("unknown user"));
  EXPECT_EQ(Info("", "out.pdf")["may"]["secure"], true);
  EXPECT_EQ(Info(kReader, "out.pdf")["may"]["edit"], true);

  EXPECT_EQ(converse(kOwner + "unlabel out.pdf -o out.pdf", "Published\\n").status, 0);
  EXPECT_TRUE(test::IsSoundPdf(folder / "out.pdf"));
}

}  // namespace

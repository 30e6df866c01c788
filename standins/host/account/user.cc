#include "standins/host/account/user.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "standins/host/core/heap.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

using Question = User::Question;

// The heap blocks of one answer. They pass to the plug-in together or not at all.
class AnswerBlocks {
 public:
  AnswerBlocks() = default;
  AnswerBlocks(const AnswerBlocks&) = delete;
  AnswerBlocks& operator=(const AnswerBlocks&) = delete;
  ~AnswerBlocks() {
    for (char* block : blocks_) Heap::Get().TakeBack(block);
  }

  char* Copy(std::string_view bytes) { return blocks_.emplace_back(Heap::Get().LendCopy(bytes)); }

  char** Column(const std::vector<User::Grant>& grants, std::string User::Grant::*field) {
    auto* column = reinterpret_cast<char**>(Copy(std::string(grants.size() * sizeof(char*), 0)));
    std::transform(grants.begin(), grants.end(), column,
                   [&](const User::Grant& grant) { return Copy(grant.*field); });
    return column;
  }

  void HandOver() { blocks_.clear(); }

 private:
  std::vector<char*> blocks_;
};

const User& Asked(Question question) {
  User::Get().Ask(question);
  return User::Get();
}

namespace account_dialogs {

constexpr char kName[] = "accountDialogs";

QSCabinet AskForEmail(QSCabinet request) {
  if (!CabinetOf(request).FindAs<int32_t>("DialogType")) throw HostError(kHostErrBadParameter);
  const User& user = Asked(Question::kEmail);
  auto answer = std::make_unique<QSCabinetRec>();
  if (!user.email.empty()) {
    answer->Put("EMAILID", QSCabinetRec::String{user.email});
    answer->Put("SAVECREDENTIALS", user.savesCredentials);
  }
  return Cabinets::Get().Lend(std::move(answer));
}

void AskForPermissions(const char* /*user*/, const char* /*owner*/, char** expiry, QSBool* extract,
                       QSBool* print, char*** users, char*** levels, int64_t* count,
                       QSBool* confirmed) {
  const std::optional<User::Permissions>& answer = Asked(Question::kPermissions).permissions;
  const User::Permissions chosen = answer.value_or(User::Permissions{});

  AnswerBlocks blocks;
  char* const date = chosen.expiry.empty() ? nullptr : blocks.Copy(chosen.expiry);
  char** const emailColumn = blocks.Column(chosen.grants, &User::Grant::email);
  char** const levelColumn = blocks.Column(chosen.grants, &User::Grant::level);
  blocks.HandOver();

  *expiry = date;
  *extract = chosen.extract;
  *print = chosen.print;
  *users = emailColumn;
  *levels = levelColumn;
  *count = std::ssize(chosen.grants);
  *confirmed = answer.has_value();
}

char* AskForJustification() {
  const std::string& text = Asked(Question::kJustification).justification;
  Gate::Get().Allocate();
  void* copy = std::malloc(text.size() + 1);
  if (!copy) throw HostError(kHostErrOutOfMemory);
  return static_cast<char*>(std::memcpy(copy, text.c_str(), text.size() + 1));
}

HostTaskProc GetLabelDialogProc() {
  return [](void* /*clientData*/) { User::Get().Ask(Question::kLabel); };
}

}  // namespace account_dialogs
}  // namespace

constinit const AccountDialogOps kAccountDialogOps = {
    ENTRY(account_dialogs, AskForEmail),
    ENTRY(account_dialogs, AskForPermissions),
    ENTRY(account_dialogs, AskForJustification),
    ENTRY(account_dialogs, GetLabelDialogProc),
};

void User::Ask(Question question) {
  asked.push_back(question);
  if (whenAsked) whenAsked(question);
}

size_t User::TimesAsked(Question question) const {
  return std::count(asked.begin(), asked.end(), question);
}

}  // namespace standin

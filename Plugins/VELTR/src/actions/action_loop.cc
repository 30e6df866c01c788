/*
 * Turns policy actions into work on the document, through one switch that both public methods
 * share. ComputeActionLoop loads the policy engine and leaves the choice of actions to
 * RunActionPasses, which gets callbacks to execute an action and to ask for permission.
 * ApplyActionsFromJson walks a ready list itself and stops at the first failure. Only protection
 * and metadata report a failure through their result; the other actions count as done once their
 * call returns.
 */
#include "actions/action_loop.h"

#include <algorithm>
#include <optional>

#include "actions/content_marking.h"
#include "base/log.h"
#include "engines/policy_loaders.h"
#include "host/frame.h"
#include "model/action_data.h"
#include "model/user_rights.h"
#include "platform/mipns/action.h"
#include "platform/mipns/error.h"

namespace veltr {
namespace {

ActionLoopResult Protect(const EncryptActionData& record, ViewDoc view,
                         SecurityDataFactory newSecurityData) {
  const EncryptResult result = EncryptByTemplateAction(record, view, newSecurityData);
  // Every other result becomes the same kEncryptFailed for the caller, so the exact code is found
  // only in the log.
  if (result == EncryptResult::kProtected) return kActionLoopSucceeded;
  WriteLogLine("ActionLoop: EncryptByTemplateAction failed (code=", static_cast<int32_t>(result),
               "); MIP protection NOT applied -> returning kEncryptFailed.");
  return kEncryptFailed;
}

ActionLoopResult Execute(const ActionData& record, ViewDoc view,
                         SecurityDataFactory newSecurityData) {
  switch (record.type) {
    case mipns::kActionProtectAdhoc:
    case mipns::kActionProtectByTemplate:
      // The casts here are unchecked: a record's type must match the struct it was created as, or
      // the wrong fields are read.
      return Protect(static_cast<const EncryptActionData&>(record), view, newSecurityData);
    case mipns::kActionMetadata:
      return ApplyMetaDataAction(static_cast<const MetaDataActionData&>(record), view)
                 ? kActionLoopSucceeded
                 : kActionLoopMipError;
    case mipns::kActionRemoveProtection: RemoveProtectionAction(view); break;
    case mipns::kActionAddHeader:
      // Removal comes first so that the new header replaces the old one. The other way round, it
      // would take away the header just shown. Footer and watermark follow the same order.
      RemoveHeaderMarking();
      ApplyHeaderMarking(static_cast<const HeaderActionData&>(record));
      break;
    case mipns::kActionAddFooter:
      RemoveFooterMarking();
      ApplyFooterMarking(static_cast<const FooterActionData&>(record));
      break;
    case mipns::kActionAddWatermark:
      RemoveWatermarkMarking();
      ApplyWatermarkMarking(static_cast<const WatermarkActionData&>(record));
      break;
    case mipns::kActionRemoveHeader: RemoveHeaderMarking(); break;
    case mipns::kActionRemoveFooter: RemoveFooterMarking(); break;
    case mipns::kActionRemoveWatermark: RemoveWatermarkMarking(); break;
    // An unknown type is passed over and counts as a success, so the actions after it still run.
    default: break;
  }
  return kActionLoopSucceeded;
}

}  // namespace

ActionLoopResult ActionLoop::ComputeActionLoop(ViewDoc view, ExecutionStateOptions& options,
                                               const std::string& userId,
                                               const std::string& engineId,
                                               const std::string& justification,
                                               SecurityDataFactory newSecurityData) {
  WriteLogLine("ActionLoop::ComputeActionLoop");
  const auto execute = [&](const ActionData& record) {
    // Made only for an ad hoc protection, and destroyed when this callback ends, also when Execute
    // throws.
    std::optional<StAdhocRights> spent;
    if (record.type == mipns::kActionProtectAdhoc) spent.emplace();
    return Execute(record, view, newSecurityData);
  };
  try {
    // The engine that LoadPolicyEngine returns is held by a temporary, which lives until the whole
    // statement is done and so through all the passes. Loading stands inside the try, so an SDK
    // error there is caught too.
    return RunActionPasses(*LoadPolicyEngine(userId, engineId), options, justification, execute,
                           [&] { return MayChangeProtection(view); });
  } catch (const mipns::Error&) {
    return kActionLoopMipError;
  }
}

ActionLoopResult ActionLoop::ApplyActionsFromJson(ViewDoc view, const std::string& actionList,
                                                  SecurityDataFactory newSecurityData) noexcept {
  // The method is noexcept, so an exception that got past ContainOr would end the process.
  return ContainOr(kActionLoopMipError, [&] {
    const auto records = ParseActionList(actionList);
    const bool unprotects = std::any_of(records.begin(), records.end(), [](const auto& record) {
      return record->type == mipns::kActionRemoveProtection;
    });
    // The whole list is searched before anything runs. With a header first and a removal second,
    // asking only at the removal would leave a refused change with its header already replaced.
    if (unprotects && !MayChangeProtection(view)) return kActionLoopMipError;
    for (const auto& record : records) {
      const ActionLoopResult result = Execute(*record, view, newSecurityData);
      // With header, metadata and footer in the list, a failure of the metadata leaves the new
      // header in place and the footer untouched.
      if (result != kActionLoopSucceeded) return result;
    }
    return kActionLoopSucceeded;
  });
}

}  // namespace veltr

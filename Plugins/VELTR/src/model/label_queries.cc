/*
 * Answers questions about labels, either by asking the policy engine directly or by reading a
 * document's evidence through a policy handler. The finders by id and by name both go through
 * FindContentLabel, which decides whether a protecting label may be told. ProbeLabelProtection
 * tries a label change on a made-up document and reads the actions that come back; callers of the
 * finders pass in such a probe of their own.
 */
#include "model/label_queries.h"

#include <utility>

#include "model/execution_state.h"

namespace veltr {
namespace {

using ExecutionStateImplNS::ExecutionStateImpl;

constexpr char kProbedDocumentName[] = "MySamplePDF.pdf";

}  // namespace

std::vector<LabelInfo> ListLabelInfos(const mipns::PolicyEngine& engine) {
  std::vector<LabelInfo> list;
  for (const auto& label : engine.ListLabels({GetFileContentFormat()})) {
    // The 0 marks the labels that the engine lists itself as having no parent; the recursion
    // passes 1 for everything below them.
    LabelToLabelInfo(*label, list, 0);
  }
  return list;
}

std::string GetDefaultLabelId(const mipns::PolicyEngine& engine, const std::string& contentFormat) {
  const auto label = engine.GetDefaultLabel(contentFormat);
  return label ? label->id : std::string();
}

LabelProtection ProbeLabelProtection(const mipns::PolicyEngine& engine,
                                     const std::string& labelId) {
  ExecutionStateOptions options =
      MakeLabelChangeOptions(engine.GetLabelById(labelId), kProbedDocumentName);
  options.downgradeJustified = true;
  const auto handler = engine.CreatePolicyHandler(false, true);
  if (!handler) return kLabelUnprotected;
  // The first protecting action decides and the rest are not looked at: some other action, then by
  // template, then ad hoc gives 2. Actions of other types are passed over.
  for (const mipns::Action& action :
       handler->ComputeActions(ExecutionStateImpl(std::move(options)))) {
    if (action.type == mipns::kActionProtectAdhoc) return kLabelProtectsAdhoc;
    if (action.type == mipns::kActionProtectByTemplate) return kLabelProtectsByTemplate;
  }
  return kLabelUnprotected;
}

std::shared_ptr<mipns::ContentLabel> FindContentLabel(const mipns::PolicyHandler& handler,
                                                      const LabelEvidence& document,
                                                      bool acceptProtecting,
                                                      const LabelProtectionProbe& probe) {
  auto found =
      handler.GetContentLabel(ExecutionStateImpl(document.metadata, document.descriptor, nullptr));
  // The order of the tests spares the probe when there is no label or when protecting ones are
  // accepted. Any answer but 0 counts as protecting, so 1 and 2 both lead to null.
  if (found && !acceptProtecting && probe(found->label->id) != kLabelUnprotected) return nullptr;
  return found;
}

std::optional<std::string> FindLabelId(const mipns::PolicyHandler& handler,
                                       const LabelEvidence& document, bool reportProtected,
                                       const LabelProtectionProbe& probe) {
  const auto found = FindContentLabel(handler, document, reportProtected, probe);
  if (!found) return std::nullopt;
  return found->label->id;
}

LabelNameChain FindLabelNameChain(const mipns::PolicyHandler& handler,
                                  const LabelEvidence& document,
                                  const LabelProtectionProbe& probe) {
  // A descriptor proves the protection, so a protecting label is then accepted without a probe.
  // With metadata alone the probe has to run.
  const auto found = FindContentLabel(handler, document, document.descriptor != nullptr, probe);
  return found ? CollectLabelNameChain(found->label) : LabelNameChain();
}

}  // namespace veltr

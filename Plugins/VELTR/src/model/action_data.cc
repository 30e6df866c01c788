/*
 * Turns the records of a label change into JSON text and back. On the way out, Serialize writes a
 * record's fields as one JSON text, which ActionListWriter keeps as a string beside the type
 * number. On the way in, ParseActionList chooses the class by that number, hands the record its
 * text and calls Deserialize. A record's fields are thus JSON inside a JSON string and are parsed
 * separately from the list. Writer and reader share the key constants, so changing one changes the
 * format on both sides.
 */
#include "model/action_data.h"

#include <stdexcept>

#include "model/json_members.h"
#include "platform/mipns/action.h"

namespace veltr {
namespace {

using namespace json_members;

constexpr char kTemplateId[] = "templateID";
constexpr char kLabelNames[] = "label_name";
constexpr char kAddMetadata[] = "add_metadata";
constexpr char kRemoveMetadata[] = "remove_metadata";
constexpr char kAlignment[] = "cm_allignment";  // so spelled on the wire
constexpr char kLayout[] = "cm_layout";
constexpr char kText[] = "cm_text";
constexpr char kFontName[] = "cm_fontname";
constexpr char kFontSize[] = "cm_fontsize";
constexpr char kFontColor[] = "cm_fontcolor";
constexpr char kType[] = "type";
constexpr char kValue[] = "value";

// Null reads as an object without members.
Object ParseRecord(const std::string& text) {
  // Null is tested first because get_ref throws for a value of another type than the one asked
  // for. An array or a number takes that way out and fails the record.
  Json value = Json::parse(text);
  return value.is_null() ? Object() : std::move(value.get_ref<Object&>());
}

std::string Dump(Object object) { return Json(std::move(object)).dump(); }

// Null for a type that is not carried out from a list.
std::unique_ptr<ActionData> NewRecord(uint32_t type, const std::string& json) {
  switch (type) {
    case mipns::kActionProtectAdhoc: {
      auto record = std::make_unique<EncryptActionData>(type, json);
      // The JSON carries no rights, so they come from the store of the process that reads the
      // list, as they stand at that moment.
      record->userRights = GetAdhocRightsStore().rights;
      return record;
    }
    case mipns::kActionProtectByTemplate: return std::make_unique<EncryptActionData>(type, json);
    case mipns::kActionMetadata: return std::make_unique<MetaDataActionData>(type, json);
    case mipns::kActionAddHeader: return std::make_unique<HeaderActionData>(type, json);
    case mipns::kActionAddFooter: return std::make_unique<FooterActionData>(type, json);
    case mipns::kActionAddWatermark: return std::make_unique<WatermarkActionData>(type, json);
    // A removal is written with an empty text, which would not parse as JSON. The text is
    // therefore not passed on, and Deserialize does nothing for these records.
    case mipns::kActionRemoveHeader:
    case mipns::kActionRemoveFooter:
    case mipns::kActionRemoveWatermark:
    case mipns::kActionRemoveProtection: return std::make_unique<RemovalActionData>(type);
    default: return nullptr;
  }
}

}  // namespace

EncryptActionData::EncryptActionData(uint32_t type, std::string json)
    : ActionData(type, std::move(json)) {}

EncryptActionData::EncryptActionData(uint32_t type, std::string templateId,
                                     LabelNameChain labelNames)
    : ActionData(type), templateId(std::move(templateId)), labelNames(std::move(labelNames)) {}

EncryptActionData::EncryptActionData(uint32_t type, std::vector<UserRights> userRights,
                                     LabelNameChain labelNames)
    : ActionData(type), userRights(std::move(userRights)), labelNames(std::move(labelNames)) {}

void EncryptActionData::Serialize(std::string& out) const {
  out = Dump({{kTemplateId, templateId}, {kLabelNames, labelNames}});
}

void EncryptActionData::Deserialize() {
  const Object object = ParseRecord(json);
  Take(object, kTemplateId, templateId);
  TakeStrings(object, kLabelNames, labelNames);
}

MetaDataActionData::MetaDataActionData(uint32_t type, std::string json)
    : ActionData(type, std::move(json)) {}

MetaDataActionData::MetaDataActionData(uint32_t type, Entries metadataToAdd,
                                       std::vector<std::string> metadataToRemove)
    : ActionData(type),
      metadataToAdd(std::move(metadataToAdd)),
      metadataToRemove(std::move(metadataToRemove)) {}

void MetaDataActionData::Serialize(std::string& out) const {
  Json additions = Json::array();
  // Each entry becomes an object of its own, as in [{"a":"1"},{"b":"2"}]. The array keeps the
  // order and lets a name occur twice, which a single object could not.
  for (const auto& [name, value] : metadataToAdd) additions.push_back(Object{{name, value}});
  out = Dump({{kAddMetadata, std::move(additions)}, {kRemoveMetadata, metadataToRemove}});
}

void MetaDataActionData::Deserialize() {
  const Object object = ParseRecord(json);
  TakeStrings(object, kRemoveMetadata, metadataToRemove);
  const Json& additions = Member(object, kAddMetadata);
  // Anything but an array counts as no additions; the names to remove, read above, still stand.
  if (!additions.is_array()) return;
  for (const Json& element : additions) {
    if (element.is_null()) continue;
    for (const auto& [name, value] : AsObject(element)) {
      // Entries are appended, so calling Deserialize twice on one record would double them. A
      // value that is not a string throws here, and with that the whole list fails in
      // ParseActionList.
      metadataToAdd.emplace_back(name, value.get<std::string>());
    }
  }
}

MarkingActionData::MarkingActionData(uint32_t type, std::string json)
    : ActionData(type, std::move(json)) {}

MarkingActionData::MarkingActionData(uint32_t type, std::string text, std::string fontName,
                                     int32_t fontSize, std::string fontColor)
    : ActionData(type),
      text(std::move(text)),
      fontName(std::move(fontName)),
      fontSize(fontSize),
      fontColor(std::move(fontColor)) {}

// The subclass supplies both the key and, through Placement(), the number, so that one body serves
// alignment and layout. Read needs a reference to the field instead, because Placement() only
// returns a copy.
std::string MarkingActionData::Write(const char* placementKey) const {
  return Dump({{placementKey, Placement()},
               {kText, text},
               {kFontName, fontName},
               {kFontSize, fontSize},
               {kFontColor, fontColor}});
}

// A member that is absent or of the wrong type leaves its field as it was: without a font size,
// `fontSize` remains kUnset, which is -1.
void MarkingActionData::Read(const char* placementKey, int32_t& placement) {
  const Object object = ParseRecord(json);
  Take(object, placementKey, placement);
  Take(object, kText, text);
  Take(object, kFontName, fontName);
  Take(object, kFontSize, fontSize);
  Take(object, kFontColor, fontColor);
}

AlignedMarkingActionData::AlignedMarkingActionData(uint32_t type, std::string json)
    : MarkingActionData(type, std::move(json)) {}

AlignedMarkingActionData::AlignedMarkingActionData(uint32_t type, int32_t alignment,
                                                   std::string text, std::string fontName,
                                                   int32_t fontSize, std::string fontColor)
    : MarkingActionData(type, std::move(text), std::move(fontName), fontSize, std::move(fontColor)),
      alignment(alignment) {}

void AlignedMarkingActionData::Serialize(std::string& out) const { out = Write(kAlignment); }
void AlignedMarkingActionData::Deserialize() { Read(kAlignment, alignment); }

WatermarkActionData::WatermarkActionData(uint32_t type, std::string json)
    : MarkingActionData(type, std::move(json)) {}

WatermarkActionData::WatermarkActionData(uint32_t type, int32_t layout, std::string text,
                                         std::string fontName, int32_t fontSize,
                                         std::string fontColor)
    : MarkingActionData(type, std::move(text), std::move(fontName), fontSize, std::move(fontColor)),
      layout(layout) {}

void WatermarkActionData::Serialize(std::string& out) const { out = Write(kLayout); }
void WatermarkActionData::Deserialize() { Read(kLayout, layout); }

void ActionListWriter::Add(const ActionData& record) {
  std::string value;
  // The text is made at once, so the record need not outlive the call and later changes to it do
  // not reach the list.
  record.Serialize(value);
  entries_.emplace_back(record.type, std::move(value));
}

std::string ActionListWriter::ToJson() const {
  Json list = Json::array();
  for (const auto& [type, value] : entries_) list.push_back(Object{{kType, type}, {kValue, value}});
  return list.dump();
}

std::vector<std::unique_ptr<ActionData>> ParseActionList(std::string_view text) {
  std::vector<std::unique_ptr<ActionData>> records;
  const Json list = Json::parse(text);
  if (list.is_null()) return records;
  if (!list.is_array()) throw std::invalid_argument("The action list is no array.");
  for (const Json& element : list) {
    if (!element.is_object()) continue;
    const Json& type = Member(AsObject(element), kType);
    const Json& value = Member(AsObject(element), kValue);
    // The type is compared as 64 bits before it is narrowed. Otherwise 4294967297 would be cut
    // down to 1 and could pass for a different action.
    if (!type.is_number_unsigned() || type.get<uint64_t>() > UINT32_MAX) continue;
    if (!value.is_string()) {
      if (type != mipns::kActionProtectAdhoc && type != mipns::kActionProtectByTemplate) continue;
      throw std::invalid_argument("A protection in the action list has no record.");
    }
    // NewRecord answers null for a type it has no class for, such as kActionJustify, and the
    // element is dropped without an error.
    if (auto record = NewRecord(type.get<uint32_t>(), value.get_ref<const std::string&>())) {
      // Runs before the record joins the list. If it throws, the local list goes with it and the
      // caller gets none of the records, not even those already read.
      record->Deserialize();
      records.push_back(std::move(record));
    }
  }
  return records;
}

}  // namespace veltr

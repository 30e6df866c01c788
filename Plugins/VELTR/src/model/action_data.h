// What a label change does to a document, one record an action. In process the records are made
// from the SDK's actions; in broker mode they cross the pipe as JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/label_info.h"
#include "model/user_rights.h"

namespace veltr {

// A record that is made from JSON text only keeps it, until Deserialize. Serialize and Deserialize
// throw a std::exception for text that is malformed or is not UTF-8.
struct ActionData {
  // Replaces `out` with the fields as JSON text.
  virtual void Serialize(std::string& out) const = 0;
  // Sets the fields that `json` holds with their proper types.
  virtual void Deserialize() = 0;
  virtual ~ActionData() = default;

  uint32_t type;  // a mipns::ActionType
  std::string json;

 protected:
  explicit ActionData(uint32_t type, std::string json = {}) : type(type), json(std::move(json)) {}
};

// Taking off the protection or a marking: the type says it all.
struct RemovalActionData final : ActionData {
  explicit RemovalActionData(uint32_t type) : ActionData(type) {}
  void Serialize(std::string& out) const override { out.clear(); }
  void Deserialize() override {}
};

// Protection by template, or with user-defined permissions.
struct EncryptActionData final : ActionData {
  EncryptActionData(uint32_t type, std::string json);
  EncryptActionData(uint32_t type, std::string templateId, LabelNameChain labelNames);
  EncryptActionData(uint32_t type, std::vector<UserRights> userRights, LabelNameChain labelNames);
  void Serialize(std::string& out) const override;
  void Deserialize() override;

  std::string templateId;
  std::vector<UserRights> userRights;  // for an empty `templateId`; never part of the JSON
  LabelNameChain labelNames;
};

struct MetaDataActionData final : ActionData {
  using Entries = std::vector<std::pair<std::string, std::string>>;  // name and value

  MetaDataActionData(uint32_t type, std::string json);
  MetaDataActionData(uint32_t type, Entries metadataToAdd,
                     std::vector<std::string> metadataToRemove);
  void Serialize(std::string& out) const override;
  void Deserialize() override;

  Entries metadataToAdd;
  std::vector<std::string> metadataToRemove;
};

// What the header, the footer and the watermark have in common.
struct MarkingActionData : ActionData {
  static constexpr int32_t kUnset = -1;

  // The alignment of a header or footer, the layout of a watermark.
  virtual int32_t Placement() const = 0;

  std::string text;
  std::string fontName;
  int32_t fontSize = kUnset;
  std::string fontColor;

 protected:
  MarkingActionData(uint32_t type, std::string json);
  MarkingActionData(uint32_t type, std::string text, std::string fontName, int32_t fontSize,
                    std::string fontColor);
  std::string Write(const char* placementKey) const;
  void Read(const char* placementKey, int32_t& placement);
};

struct AlignedMarkingActionData : MarkingActionData {
  AlignedMarkingActionData(uint32_t type, std::string json);
  AlignedMarkingActionData(uint32_t type, int32_t alignment, std::string text, std::string fontName,
                           int32_t fontSize, std::string fontColor);
  void Serialize(std::string& out) const override;
  void Deserialize() override;
  int32_t Placement() const override { return alignment; }

  int32_t alignment = kUnset;
};

struct HeaderActionData final : AlignedMarkingActionData {
  using AlignedMarkingActionData::AlignedMarkingActionData;
};

struct FooterActionData final : AlignedMarkingActionData {
  using AlignedMarkingActionData::AlignedMarkingActionData;
};

struct WatermarkActionData final : MarkingActionData {
  WatermarkActionData(uint32_t type, std::string json);
  WatermarkActionData(uint32_t type, int32_t layout, std::string text, std::string fontName,
                      int32_t fontSize, std::string fontColor);
  void Serialize(std::string& out) const override;
  void Deserialize() override;
  int32_t Placement() const override { return layout; }

  int32_t layout = kUnset;
};

// The broker's answer to a label change, in the order in which it is to be carried out.
class ActionListWriter {
 public:
  void Add(const ActionData& record);
  std::string ToJson() const;

 private:
  std::vector<std::pair<uint32_t, std::string>> entries_;
};

// Reads such a list whole, so that a malformed one throws before anything is carried out. Each
// record is deserialized and of the class that its type calls for; one for ad-hoc protection has
// the rights of the ad-hoc store. Elements of any other shape or type are left out, but never a
// protection: the document would pass for protected. `null` is an empty list; any other value that
// is no array is malformed.
std::vector<std::unique_ptr<ActionData>> ParseActionList(std::string_view text);

}  // namespace veltr

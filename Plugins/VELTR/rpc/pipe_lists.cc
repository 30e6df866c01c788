/*
 * Packs lists into one string with ';' after the pieces, and takes such strings apart again. The
 * readers all go through Split, which skips empty pieces, so doubled or trailing separators add
 * nothing. A label record is read as a string list whose first five pieces are taken by position.
 */
#include "rpc/pipe_lists.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace veltr {
namespace {

constexpr char kSeparator = ';';
constexpr char kAssignment = '=';

// The pieces that are not empty.
std::list<std::string> Split(std::string_view text) {
  std::list<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(kSeparator));
    if (!piece.empty()) pieces.emplace_back(piece);
    // The last piece may have no separator after it, so the step is capped. For "a;;b" the steps
    // are 2, 1 and 1; uncapped, the last would be 2 and run past the end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

}  // namespace

size_t GetKeyValueListSize(const std::vector<mipns::MetadataEntry>& entries) {
  size_t size = 0;
  for (const mipns::MetadataEntry& entry : entries) size += entry.key.size() + entry.value.size();
  return size;
}

PipeKeyValueList WriteKeyValueList(const std::vector<mipns::MetadataEntry>& entries) {
  PipeKeyValueList blob;
  // Two more for the '=' and ';' of each entry: "ab=c;" takes 3 + 2 = 5.
  blob.reserve(GetKeyValueListSize(entries) + 2 * entries.size());
  for (const mipns::MetadataEntry& entry : entries) {
    blob.append(entry.key).append(1, kAssignment).append(entry.value).append(1, kSeparator);
  }
  return blob;
}

std::vector<mipns::MetadataEntry> ParseKeyValueList(std::string_view blob) {
  std::vector<mipns::MetadataEntry> entries;
  for (const std::string& piece : Split(blob)) {
    const size_t keyEnd = piece.find(kAssignment);
    if (keyEnd == std::string::npos) continue;
    // The first '=' ends the key, so "a=b=c" gives the key "a" and the value "b=c".
    entries.push_back({piece.substr(0, keyEnd), piece.substr(keyEnd + 1)});
  }
  return entries;
}

PipeStringList WriteStringList(const std::list<std::string>& names) {
  PipeStringList blob;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    std::replace_copy(name.begin(), name.end(), std::back_inserter(blob), kSeparator, ',');
    blob += kSeparator;
  }
  // The last separator becomes the closing zero byte. Without names the blob stays empty, and
  // back() must not be called on it.
  if (!blob.empty()) blob.back() = '\0';
  return blob;
}

std::list<std::string> ParseStringList(std::string_view blob) {
  return Split(blob.substr(0, blob.find('\0')));
}

LabelInfo ParseLabelRecord(PipeLabelRecord blob) {
  std::list<std::string> fields = ParseStringList(blob);
  LabelInfo label;
  std::string parentFlag;
  for (std::string* field :
       {&label.id, &label.name, &label.description, &parentFlag, &label.color}) {
    if (fields.empty()) break;
    *field = std::move(fields.front());
    fields.pop_front();
  }
  label.hasParent = parentFlag == "1";
  // The pieces left after the five fields are the children: "7;;N;;D;;1;;C;;8;;9" leaves "8" and
  // "9".
  label.childrenIDs = std::move(fields);
  return label;
}

}  // namespace veltr

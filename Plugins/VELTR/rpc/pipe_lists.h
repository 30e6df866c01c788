// Lists that travel inside one blob. Nothing in them is escaped.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "model/label_info.h"
#include "platform/mipns/metadata_entry.h"

namespace veltr {

// "key=value;key=value;"
using PipeKeyValueList = std::string;
// The keys and values alone, without their separators.
size_t GetKeyValueListSize(const std::vector<mipns::MetadataEntry>& entries);
PipeKeyValueList WriteKeyValueList(const std::vector<mipns::MetadataEntry>& entries);
// A piece without '=' is left out.
std::vector<mipns::MetadataEntry> ParseKeyValueList(std::string_view blob);

// "name;name" and a zero byte.
using PipeStringList = std::string;
// A ';' would make two names of one, so it is written as ','.
PipeStringList WriteStringList(const std::list<std::string>& names);
std::list<std::string> ParseStringList(std::string_view blob);

// "id;;name;;description;;1;;colour;;child;;child;;", where no field can be empty.
using PipeLabelRecord = std::string_view;
LabelInfo ParseLabelRecord(PipeLabelRecord blob);

}  // namespace veltr

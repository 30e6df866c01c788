#include "security/events.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {

void RecordEvent(const char* name, const char* value) {
  gMorvViewUserInterfaceHFT->events.Record("VELTR", name, value);
}

void RecordFileEvent(const char* json) {
  FileEventRecord record = {"VELTR", "", "VELTRSub", "VELTRFileEvents", {}, json, ""};
  std::fill(std::begin(record.attributes), std::end(record.attributes), "");
  gMorvViewUserInterfaceHFT->events.RecordFileEvent(&record);
}

void RecordFileEvent(const mipns::Error& error) {
  const nlohmann::json event = {{"RMSExceptionThrown", error.GetErrorMessage()},
                                {"RMSExceptionType", static_cast<uint32_t>(error.GetErrorType())},
                                {"RMSExceptionName", error.GetErrorName()}};
  // A message may quote a damaged licence, and so need not be UTF-8.
  RecordFileEvent(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

}  // namespace veltr

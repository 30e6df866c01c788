// The layout language of "EVEF" resources: UTF-8 text with one element to a line, and "#" before a
// line of comment. An element is a word and its properties, each as key=value or key="a value".
//
//   dialog name="Print" width=300 height=200     comes first; toolkit=false leaves out the UIT
//   row ... end                                  its elements stand side by side
//   column ... end, cluster ... end              one below the other, as in the dialog itself
//   gap                                          empty space
//   button, checkbox, radio, static_text, edit_text, popup, edit_popup, list_box, hierarchy_list,
//   mclv                                         items; the last is a multi-column list view
//   entry name="..." selected=true               an entry of the list before it
//   ok ok_name="..."                             the OK button
//
// The properties of an item are id (four characters, or a number), name, width, height,
// char_count_width (its least width), initial (the text of its field), group (of a radio button;
// the first of a group starts checked), multiple=true (selection) and closes=true (for a button
// that closes the dialog). Others, such as horizontal and value, do not matter to a host that does
// not paint. A name that begins with "$$$" is a key into the module's string dictionary.
#pragma once

#include "platform/morvane/dialog.h"

namespace standin {

// Fills an empty dialog. Throws HostError for a layout that is missing or malformed.
void ReadLayout(HostModule module, int32_t id, WDGDialogRec& dialog);

}  // namespace standin

// What a marking looks like, and where it goes on a page.
#pragma once

#include <string>
#include <string_view>

#include "standins/host/documents/marking.h"
#include "standins/host/documents/pages.h"

namespace standin {

// The standard font that stands in for the one of that name.
std::string_view StandardFontFor(std::string_view fontName);

// The operators that draw the marking upright on the page as it is displayed. They expect the
// page's initial graphics state, and a font in WinAnsiEncoding under the name `fontResource`.
std::string DrawMarking(MarkingKind kind, const Marking& marking, const Page& page,
                        std::string_view fontResource);

}  // namespace standin

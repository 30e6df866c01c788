// Streams and form XObjects. Host errors reach the caller's frame.
#pragma once

#include <cstdint>

#include "geometry/fixed_geometry.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"

namespace veltr {

// The null object for no bytes, a string up to `threshold` bytes, a compressed stream beyond.
CNoxObj NewStreamOrString(CNoxDoc document, const char* bytes, uint32_t length, uint32_t threshold);

// A stream with a BBox, by default [0 0 100 100], and an empty Resources dictionary, which also
// goes to `resources` unless that is null. A length below 1 means terminated text. Short content is
// never compressed.
CNoxObj NewFormStream(CNoxDoc document, const char* content, int32_t length, const FixedRect* bbox,
                      CNoxObj* resources, bool compress);
// The content is the lines up to the first that is null or empty.
CNoxObj NewFormStreamFromLines(CNoxDoc document, const char* const* lines, const FixedRect* bbox,
                               CNoxObj* resources, bool newlines, bool compress);

// Makes a form of the stream, or of a copy of it. `matrix` comes before any that it already has.
CNoxObj MakeFormXObject(CNoxObj stream, const FixedMatrix* matrix, const FixedRect* bbox,
                        bool inPlace);

// A new stream that draws `form`, under `matrix` if there is one.
CNoxObj NewFormWrapper(CNoxObj form, const FixedMatrix* matrix, const FixedRect* bbox);

}  // namespace veltr

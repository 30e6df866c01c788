// Fixed-point numbers, rectangles and matrices in PDF dictionaries.
#pragma once

#include "geometry/fixed_geometry.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"

namespace veltr {

// An integer saturates. Raises kHostErrBadNumber for anything but an integer or a real.
QSFixed NoxNumberToFixed(CNoxObj number);

// The value under `key`, after a new, empty one has replaced anything of another type.
CNoxObj GetOrCreateArrayEntry(CNoxObj dict, QSAtom key, bool indirect);
CNoxObj GetOrCreateDictEntry(CNoxObj dict, QSAtom key, bool indirect);

// The identity when there is no array.
void ReadMatrixEntry(CNoxObj dict, QSAtom key, FixedMatrix* matrix);
void WriteMatrixEntry(CNoxDoc document, CNoxObj dict, QSAtom key, const FixedMatrix& matrix);

// The readers never fail: what is no rectangle reads as all zeros.
void ReadRectArray(CNoxObj array, FixedRect* rect);
void ReadRectEntry(CNoxObj dict, QSAtom key, FixedRect* rect);
void WriteRectEntry(CNoxDoc document, CNoxObj dict, QSAtom key, const FixedRect& rect);

}  // namespace veltr

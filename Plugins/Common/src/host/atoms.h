// The atoms of the PDF vocabulary. All are 0 until InitAtomTable has run.
#pragma once

#include "platform/morvane/types.h"

namespace veltr {

inline QSAtom Atom_BBox = 0;
inline QSAtom Atom_CF = 0;
inline QSAtom Atom_CFM = 0;
inline QSAtom Atom_CryptFilter = 0;
inline QSAtom Atom_Filter = 0;
inline QSAtom Atom_FlateDecode = 0;
inline QSAtom Atom_Form = 0;
inline QSAtom Atom_FRM = 0;
inline QSAtom Atom_Matrix = 0;
inline QSAtom Atom_MicrosoftIRMServices = 0;
inline QSAtom Atom_MicrosoftIRMVersion = 0;
inline QSAtom Atom_None = 0;
inline QSAtom Atom_PublishingLicense = 0;
inline QSAtom Atom_Resources = 0;
inline QSAtom Atom_StmF = 0;
inline QSAtom Atom_StrF = 0;
inline QSAtom Atom_Subtype = 0;
inline QSAtom Atom_Type = 0;
inline QSAtom Atom_V = 0;
inline QSAtom Atom_XObject = 0;

void InitAtomTable();

}  // namespace veltr

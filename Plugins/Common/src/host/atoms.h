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

QSAtom AtomOf(const char* name);

struct AtomName {
  QSAtom* atom;
  const char* name;
};

inline void AtomEntryResolve(const AtomName& entry) { *entry.atom = AtomOf(entry.name); }

// False for a file system without a name, and for null.
bool IsFileSystemNamed(QSFileSystem fileSystem, const char* name);

}  // namespace veltr

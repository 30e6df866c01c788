#include "standins/host/core/atoms.h"

#include "standins/host/gate.h"

namespace standin {
namespace {
namespace atoms {

constexpr char kName[] = "atoms";

QSAtom FromString(const char* name) {
  if (!name) throw HostError(kHostErrBadParameter);
  return Atoms::Get().Intern(name);
}

const char* GetString(QSAtom atom) {
  return Atoms::Get().IsKnown(atom) ? Atoms::Get().NameOf(atom).c_str() : nullptr;
}

}  // namespace atoms
}  // namespace

constinit const AtomOps kAtomOps = {ENTRY(atoms, FromString), ENTRY(atoms, GetString)};

QSAtom Atoms::Intern(std::string_view name) {
  if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
  if (names_.size() == kNullAtom) throw HostError(kHostErrOutOfMemory);
  const auto atom = static_cast<QSAtom>(names_.size());
  atoms_.emplace(names_.emplace_back(name), atom);
  return atom;
}

const std::string& Atoms::NameOf(QSAtom atom) const {
  if (!IsKnown(atom)) throw HostError(kHostErrBadParameter);
  return names_[atom];
}

}  // namespace standin

#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/morvane/core.h"
#include "standins/host/facility.h"

namespace standin {

// There is room for 65,535 names, so the host interns only what a plug-in gets to see.
class Atoms : public Facility<Atoms> {
 public:
  QSAtom Intern(std::string_view name);
  // Throws HostError for an unknown atom.
  const std::string& NameOf(QSAtom atom) const;
  bool IsKnown(QSAtom atom) const { return atom < names_.size(); }

 private:
  // A plug-in's atom variable is 0 until it is filled, so 0 is no real name.
  std::deque<std::string> names_ = {""};
  std::unordered_map<std::string_view, QSAtom> atoms_ = {{names_.front(), 0}};
};

extern const AtomOps kAtomOps;

}  // namespace standin

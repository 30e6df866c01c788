#pragma once

#include <vector>

#include "standins/host/documents/objects.h"

namespace standin {

// A page, with the attributes that it has or inherits. One that is absent is the null object.
struct Page {
  NoxObjRec* dict;
  NoxObjRec* resources;
  NoxObjRec* mediaBox;
  NoxObjRec* cropBox;
  NoxObjRec* rotate;
};

// In reading order. Throws HostError when the page tree is no tree.
std::vector<Page> PagesOf(const NoxDocRec& objects);

}  // namespace standin

#pragma once

#include "platform/morvane/page_view.h"

namespace veltr {

// Refers to a document in a window, without owning it. With none, queries answer null or false.
class CViewDocRef {
 public:
  explicit CViewDocRef(ViewDoc view = nullptr) : view_(view) {}

  ViewDoc Handle() const { return view_; }

  // See ViewOps::Close. Afterwards it refers to none.
  void Close(bool discardChanges);

  bool IsValid() const;
  ::PageView PageView() const;
  PDDoc ModelDocument() const;
  // Whether its file lies in the file system of embedded objects.
  bool IsOLEDocument() const;

 private:
  ViewDoc view_;
};

}  // namespace veltr

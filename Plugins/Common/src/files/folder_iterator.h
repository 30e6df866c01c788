// Walking the items of a folder and of those below it. A null file system is the host's default
// one. Host errors reach the caller's frame. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "host/handles.h"
#include "platform/morvane/file_system.h"

namespace veltr {

// Where a walk stands in one folder.
struct FolderIterNode {
  ItemInfo info;
  QSFileSystem fileSystem = nullptr;
  QSPath folder = nullptr;
  UniquePath item;
  UniqueIteration iteration;
  std::unique_ptr<FolderIterNode> child;  // Walks `item`.
};

inline void FolderIterReset(FolderIterNode& node) { node = {}; }

// Anything but 0 ends the walk. The item lives for the call.
using FolderItemProc = int16_t (*)(QSFileSystem fileSystem, QSPath item, const FolderIterNode& node,
                                   void* clientData);

// A folder comes before its items. Answers what ended the walk, or 0.
int16_t ForEachItemInFolder(FolderIterNode& node, QSFileSystem fileSystem, QSPath folder,
                            FolderItemProc callback, void* clientData, bool recurse);

// The same order, step by step and always all the way down. Both answer whether there is an item.
bool BeginFolderIteration(FolderIterNode& node, QSFileSystem fileSystem, QSPath folder);
bool NextFolderItem(FolderIterNode& node);

// Of the item that those two have come to.
const FolderIterNode& DeepestNode(const FolderIterNode& node);
QSFileSystem CurrentFileSystem(const FolderIterNode& node);
QSPath CurrentItemPath(const FolderIterNode& node);
bool CurrentIsFile(const FolderIterNode& node);
bool CurrentIsFolder(const FolderIterNode& node);

}  // namespace veltr

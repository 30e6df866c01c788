#include "files/folder_iterator.h"

#include "files/host_path.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

bool StandsOn(const FolderIterNode& node, ItemKind kind) {
  return node.item && node.info.kind == kind;
}

bool NextSibling(FolderIterNode& node) {
  node.item.reset();
  QSPath item = nullptr;
  if (gMorvSupportHFT->folders.Next(node.iteration.get(), &node.info, &item)) node.item.reset(item);
  return node.item != nullptr;
}

}  // namespace

int16_t ForEachItemInFolder(FolderIterNode& node, QSFileSystem fileSystem, QSPath folder,
                            FolderItemProc callback, void* clientData, bool recurse) {
  if (!BeginFolderIteration(node, fileSystem, callback ? folder : nullptr)) return 0;
  int16_t result = 0;
  do {
    result = callback(node.fileSystem, node.item.get(), node, clientData);
    if (result == 0 && recurse && StandsOn(node, ItemKind::kFolder)) {
      FolderIterNode below;
      result = ForEachItemInFolder(below, node.fileSystem, node.item.get(), callback, clientData,
                                   recurse);
    }
    node.item.reset();
  } while (result == 0 && NextSibling(node));
  return result;
}

bool BeginFolderIteration(FolderIterNode& node, QSFileSystem fileSystem, QSPath folder) {
  FolderIterReset(node);
  if (!folder) return false;
  node.fileSystem = FileSystemOrDefault(fileSystem);
  node.folder = folder;
  QSPath item = nullptr;
  node.iteration.reset(gMorvSupportHFT->folders.Begin(node.fileSystem, folder, &node.info, &item));
  node.item.reset(item);
  return node.iteration && node.item;
}

bool NextFolderItem(FolderIterNode& node) {
  if (!node.iteration) return false;
  if (node.child) {
    if (NextFolderItem(*node.child)) return true;
  } else if (StandsOn(node, ItemKind::kFolder)) {
    node.child = std::make_unique<FolderIterNode>();
    if (BeginFolderIteration(*node.child, node.fileSystem, node.item.get())) return true;
  }
  node.child.reset();
  return NextSibling(node);
}

const FolderIterNode& DeepestNode(const FolderIterNode& node) {
  return node.child ? DeepestNode(*node.child) : node;
}

QSFileSystem CurrentFileSystem(const FolderIterNode& node) { return DeepestNode(node).fileSystem; }

QSPath CurrentItemPath(const FolderIterNode& node) { return DeepestNode(node).item.get(); }

bool CurrentIsFile(const FolderIterNode& node) {
  return StandsOn(DeepestNode(node), ItemKind::kFile);
}

bool CurrentIsFolder(const FolderIterNode& node) {
  return StandsOn(DeepestNode(node), ItemKind::kFolder);
}

}  // namespace veltr

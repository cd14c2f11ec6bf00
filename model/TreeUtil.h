#pragma once

#include <string>

class PLView;

// Writes the physical-view tree to the file from which the host reads it.
class TreeUtil {
 public:
  static const char* const TREEFILE;

  // Replaces the file in one step. On a failure, which is logged, the previous file stays.
  static void dumpTree();
  // Appends the lines of the node and all below it, then those of its later brothers.
  static void dumpTreeEntry(const PLView* node, std::string& lines);
};

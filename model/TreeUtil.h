#pragma once

#include <memory>
#include <string>

class PLView;

// Writes the physical-view tree to the file from which the host reads it.
class TreeUtil {
  // The text of the tree in a new file that is not yet in place.
  struct Draft;

 public:
  static const char* const TREEFILE;

  // Replaces the file in one step. On a failure, which is logged, the previous file stays. While a
  // Batch is open, it only notes that the file is due.
  static void dumpTree();
  // Appends the lines of the node and all below it, then those of its later brothers.
  static void dumpTreeEntry(const PLView* node, std::string& lines);

  // Gathers the writings of a run of events into one, when the batch closes. The file then holds
  // what the last dumpTree would have written, and a failure is logged once. Batches do not nest,
  // as no command of the module runs while another does.
  class Batch {
   public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Takes the text that is due now, before a change that may alter it without a dumpTree.
    void settle();

   private:
    friend class TreeUtil;

    void due() { due_ = true; }

    bool due_ = false;
    bool failed_ = false;
    std::unique_ptr<Draft> draft_;
  };

 private:
  // Null when the file cannot be opened, which is logged unless quiet.
  static std::unique_ptr<Draft> draw(bool quiet);
  // Whether the draft took the file's place. A failure is logged unless quiet.
  static bool commit(Draft& draft, bool quiet);

  // Set only while a Batch lives, so null between commands.
  static Batch* openBatch;
};

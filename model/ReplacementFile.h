#pragma once

#include <string>
#include <string_view>
#include <system_error>

// A new file beside another, which takes that one's place only once it is complete. Unless it
// does, it leaves nothing behind.
class ReplacementFile {
 public:
  explicit ReplacementFile(std::string path);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  bool isOpen() const { return descriptor_ >= 0; }
  // Writes the content and renames the file into place. It takes the owner, the group and the
  // access bits of a regular file that was there; after a link or nothing, it keeps those that it
  // was created with. A link is replaced, never written through.
  std::error_code commit(std::string_view content);

 private:
  bool copyPermissions() const;
  bool writeAll(std::string_view content) const;

  std::string path_;
  std::string newPath_;
  int descriptor_;
  bool leftOver_;
};

// The tree file is replaced whole or not at all. The failures here also stop root.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "model/TreeUtil.h"
#include "tests/support/Fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

// The path is relative, so these tests work in the current folder. Those that compare its listing
// need it to hold nothing else at the start.
constexpr const char* kFile = "TesselCorvane.tree";
constexpr const char* kPrevious = "the previous tree\n";
constexpr const char* kOpenFailed = "TreeUtil::dumpTree -- Failed to open tree file";

// A file that can't be opened reads as an empty text, so a missing file and an empty one look
// alike here.
std::string contentOf(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator(file), {}};
}

std::vector<std::string> folderListing() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename());
  }
  return names;
}

class TreeFileReplacement : public ModuleTest {
  void SetUp() override {
    // The model has to be filled first, or there would be no tree to write. The messages of the
    // fill are dropped, so that a test sees only those of its own dump, and the old content and
    // mode are set last, over whatever file is there by then.
    eval("fillCacheCC");
    takeLog();
    std::ofstream(kFile) << kPrevious;
    fs::permissions(kFile, kPermissions);
  }

 protected:
  static constexpr fs::perms kPermissions{0624};  // which no usual umask gives
  // Has to match the name that the dump gives its temporary file. Otherwise the tests that put a
  // link or a folder in its way would block nothing.
  const std::string newFile = kFile + (".new" + std::to_string(getpid()));
};

// The reader opens the old file before the dump and reads it after. A rename leaves an open file
// intact, so the reader gets the whole previous text, whereas truncating and rewriting in place
// would show it the new one.
TEST_F(TreeFileReplacement, KeepsThePermissionsAndSparesAReaderOfTheOldFile) {
  std::ifstream reader(kFile);
  TreeUtil::dumpTree();
  EXPECT_THAT(takeLog(), ElementsAre("TreeUtil::dumpTree -- Generating tree file"));
  EXPECT_THAT(contentOf(kFile), StartsWith("system:1::"));
  EXPECT_EQ(fs::status(kFile).permissions(), kPermissions);
  EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), kPrevious);
  EXPECT_THAT(folderListing(), ElementsAre(kFile));
}

TEST_F(TreeFileReplacement, KeepsTheOwner) {
  if (chown(kFile, 1234, 5678) != 0) {
    GTEST_SKIP() << "only root can give a file away";
  }
  TreeUtil::dumpTree();
  struct stat file {};
  ASSERT_EQ(stat(kFile, &file), 0);
  EXPECT_EQ(file.st_uid, 1234U);
  EXPECT_EQ(file.st_gid, 5678U);
}

TEST_F(TreeFileReplacement, KeepsOnlyTheAccessBits) {
  // 06755 is 0755 with the set-user-ID and set-group-ID bits added. Those two must not pass to the
  // new file.
  fs::permissions(kFile, fs::perms{06755});
  TreeUtil::dumpTree();
  EXPECT_EQ(fs::status(kFile).permissions(), fs::perms{0755});
}

TEST_F(TreeFileReplacement, TakesNeitherOwnerNorModeFromTheTargetOfALink) {
  std::ofstream("target") << "intact";
  // Only root can give a file away, but anyone can see that the mode is not taken.
  const bool givenAway = chown("target", 1234, 5678) == 0;
  fs::permissions("target", fs::perms{06755});
  fs::remove(kFile);
  fs::create_symlink("target", kFile);
  // A new file is created with 0666 less the umask, so 002 gives the 0664 expected below. The
  // umask belongs to the whole process and is put back right after the dump.
  const mode_t usual = umask(002);
  TreeUtil::dumpTree();
  umask(usual);

  struct stat file {};
  // lstat looks at the name itself. Plain stat would follow a link that was still in place and
  // report on its target.
  ASSERT_EQ(lstat(kFile, &file), 0);
  EXPECT_TRUE(S_ISREG(file.st_mode));
  EXPECT_EQ(file.st_mode & ALLPERMS, 0664U);
  // Without the change of owner, the target and the new file belong to the same user, and the
  // comparison would show nothing.
  if (givenAway) {
    EXPECT_EQ(file.st_uid, geteuid());
    EXPECT_EQ(file.st_gid, getegid());
  }
  EXPECT_EQ(contentOf("target"), "intact");
  EXPECT_EQ(fs::status("target").permissions(), fs::perms{06755});
}

TEST_F(TreeFileReplacement, GivesAFirstFileThePermissionsThatTheUmaskAllows) {
  // With no previous file there is no mode to carry over, so the umask decides, and 0666 less 002
  // leaves 0664.
  fs::remove(kFile);
  const mode_t usual = umask(002);
  TreeUtil::dumpTree();
  umask(usual);
  EXPECT_EQ(fs::status(kFile).permissions(), fs::perms{0664});
}

// The link waits under the temporary name. Opening that name in the ordinary way would follow it
// and overwrite the victim. The dump has to avoid this and still deliver the tree.
TEST_F(TreeFileReplacement, DoesNotWriteThroughALinkLeftInPlaceOfTheNewFile) {
  std::ofstream("victim") << "intact";
  fs::create_symlink("victim", newFile);
  TreeUtil::dumpTree();
  EXPECT_EQ(contentOf("victim"), "intact");
  EXPECT_THAT(contentOf(kFile), StartsWith("system:1::"));
}

TEST_F(TreeFileReplacement, KeepsThePreviousFileWhenTheNewOneCannotBeOpened) {
  // A folder can't be opened for writing even by root, which taking away permissions would not
  // achieve. The log holds nothing but the failure, so the message about generating the tree comes
  // only after a successful open.
  fs::create_directory(newFile);
  TreeUtil::dumpTree();
  EXPECT_THAT(takeLog(), ElementsAre(kOpenFailed));
  EXPECT_EQ(contentOf(kFile), kPrevious);
}

TEST_F(TreeFileReplacement, LetsTheFillGoOnWhenTheFolderIsGone) {
  // The process stays in a folder that no longer exists, where nobody can create a file. The
  // pulled fan tray shows that the fill really ran to its end: the states start with FT1, so FT0
  // was dropped despite the failed dump.
  fs::remove_all(fs::current_path());
  eval("sim pull FT0; fillCacheCC");
  EXPECT_THAT(takeLog({"error"}), ElementsAre(kOpenFailed));
  EXPECT_THAT(eval("getFanTrayStatesCC"), StartsWith("FT(FT1) "));
}

TEST_F(TreeFileReplacement, KeepsThePreviousFileWhenThereIsRoomForOnlyPartOfTheNewOne) {
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
  // Only the soft limit is lowered to 100 bytes. The hard one keeps its value, so that the soft
  // one can be raised again.
  const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with the error that is expected in the log.
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  TreeUtil::dumpTree();
  // Restored ahead of the checks, since the limit holds for every file that the process writes,
  // including a report of the test run.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("TreeUtil::dumpTree -- Failed to write tree file: File too large"));
  EXPECT_EQ(contentOf(kFile), kPrevious);
  EXPECT_EQ(fs::status(kFile).permissions(), kPermissions);
  EXPECT_THAT(folderListing(), ElementsAre(kFile));
}

TEST_F(TreeFileReplacement, LeavesNothingBehindWhenTheRenameFails) {
  fs::remove(kFile);
  // A file can't be renamed over a folder, so writing succeeds and only the last step fails. The
  // temporary file must then be removed, which the listing shows.
  fs::create_directory(kFile);
  TreeUtil::dumpTree();
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("TreeUtil::dumpTree -- Failed to write tree file: Is a directory"));
  EXPECT_THAT(folderListing(), ElementsAre(kFile));
}

// Does without the fixture, so no model has been filled. The missing system is logged, but the
// dump still replaces the old file, with an empty one.
TEST(TreeFileWithoutASystem, IsEmpty) {
  std::ofstream(kFile) << kPrevious;
  TreeUtil::dumpTree();
  EXPECT_THAT(takeLog(),
              ElementsAre("TreeUtil::dumpTree -- Generating tree file",
                          "TreeUtil::dumpTree -- can't get PLView of { (SYSTEM_MO,0) }"));
  EXPECT_EQ(fs::file_size(kFile), 0U);
}

}  // namespace

/*
 * Runs an engine with preferences on a temporary folder and examines the save from outside,
 * through SQL or as plain bytes. GivenSavedDay leaves a sound save, a test damages or blocks it,
 * Start opens it again, and the values and collected warnings show the outcome. Quitting writes
 * the save, so calling Start on a running game first saves that session.
 */
#include "engine/storage/Preferences.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>

#include "engine/base/Log.h"
#include "player/TempFolder.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void Overwrite(const fs::path& file, const std::string& contents) { std::ofstream(file, std::ios::binary) << contents; }

/// While it lives, no file can grow past a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft one
    // again without privileges.
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{600, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

/// While it lives, the folder and its files have only the permissions given. Root would ignore them, so it steps down.
class Restricted {
 public:
  Restricted(fs::path folder, fs::perms files) : folder_(std::move(folder)) {
    // Permissions change before the step down, because the lesser user does not own the files.
    // 0555 lets the folder be listed and entered, but nothing in it created or deleted.
    Permit(fs::perms(0555), files);
    if (user_ == 0) std::ignore = seteuid(65534);
  }
  ~Restricted() {
    // The first user has to be back before Permit, which only the owner or root may do.
    std::ignore = seteuid(user_);
    Permit(fs::perms(0755), fs::perms(0644));
  }

 private:
  void Permit(fs::perms folder, fs::perms files) const {
    for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, files);
    fs::permissions(folder_, folder);
  }

  fs::path folder_;
  uid_t user_ = geteuid();
};

class SaveTest : public testing::Test {
 protected:
  SaveTest() { SetLogLevel(LogLevel::Error); }
  ~SaveTest() override { SetLogLevel(LogLevel::Warning); }

  /// Quits the game if it runs, and starts it.
  void Start() {
    // emplace destroys the running engine before making the new one, so the old session has saved
    // and given up the folder when the new Preferences opens it.
    engine.emplace(EngineConfig{.scenes = {{"empty", [](Scene&) {}}}});
    engine->Install(std::make_unique<Preferences>(folder));
  }
  /// Leaves nothing in the folder but a save of that day.
  void GivenSavedDay(int day) {
    engine.reset();
    fs::remove_all(folder);
    Start();
    Prefs().SetInt("Day", day);
    engine.reset();
    warnings.clear();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Step();
  }

  /// Runs SQL on the save as another program would, and returns the last value that it gives.
  std::string Sql(const char* sql) const {
    sqlite3* database = nullptr;
    std::string last;
    sqlite3_open(save.c_str(), &database);
    sqlite3_busy_timeout(database, 10'000);
    const auto keep = [](void* to, int, char** row, char**) { return *static_cast<std::string*>(to) = row[0], 0; };
    sqlite3_exec(database, sql, keep, &last, nullptr);
    sqlite3_close(database);
    return last;
  }
  std::string DayOnDisk() const { return Sql("SELECT value FROM prefs WHERE key = 'Day'"); }

  TempFolder temp;
  fs::path folder = temp.Path();
  fs::path save = folder / "save.db";
  std::vector<std::string> warnings;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  }};
  // Declared last and so destroyed first: the save on quitting still finds the folder, the
  // listener and the list of warnings.
  std::optional<Engine> engine;
};

TEST_F(SaveTest, ValuesComeBackWithTheirTypes) {
  // The length is given because a zero byte inside would otherwise end the string. Of the 33
  // bytes, ë takes two and the ring four.
  const std::string name("Zoë'); DROP TABLE prefs; --\0💍", 33);
  Start();
  Prefs().SetInt("Day", -7);
  Prefs().SetFloat("Good", 50);
  Prefs().SetFloat("Evil", 0.1f);
  Prefs().SetString("Name", name);
  Prefs().SetString("Digits", "12");
  Prefs().SetString("Empty", "");
  Prefs().SetInt("Gone", 1);
  // Puts "Gone" on the disk, so that Delete has to remove a stored row and not merely a pending
  // change.
  Prefs().Flush();
  Prefs().Delete("Gone");

  Start();
  EXPECT_EQ(
      Prefs().Values(),
      (SavedValues{{"Day", -7}, {"Good", 50.f}, {"Evil", 0.1f}, {"Name", name}, {"Digits", "12"}, {"Empty", ""}}));
  EXPECT_EQ(Prefs().GetInt("Good", 3), 3);
  EXPECT_EQ(Prefs().GetInt("Digits", 3), 3);
  EXPECT_EQ(Prefs().GetFloat("Day", 3), 3);
  EXPECT_EQ(Prefs().GetString("Day", "none"), "none");
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(SaveTest, KeepsWhatItDoesNotKnow) {
  GivenSavedDay(4);
  // 1 << 40 is too large for a 32-bit int, so GetInt gives its fallback, yet the row must survive
  // the next write unchanged.
  Sql("INSERT INTO prefs VALUES ('Future', 1), ('Blob', x'00ff'), ('Huge', 1 << 40)");
  Start();
  EXPECT_EQ(Prefs().GetInt("Huge", 3), 3);
  Prefs().SetInt("Day", 5);
  engine.reset();
  EXPECT_EQ(Sql("SELECT group_concat(quote(value)) FROM (SELECT value FROM prefs ORDER BY key)"),
            "X'00FF',5,1,1099511627776");
}

TEST_F(SaveTest, IsWrittenAtEachOfItsMoments) {
  const std::pair<const char*, Action> moments[] = {
      {"flush", [] { Prefs().Flush(); }},
      {"scene change", [&] { engine->LoadScene(0), Frames(1); }},
      {"pause", [&] { engine->SetPaused(true); }},
      {"quit", [&] { engine.reset(); }},
      {"a second of changes with time stopped",
       [&] {
         // The wait for a write must not count game time, nor start over with each change, as
         // "Busy" changes on every frame.
         Time().scale = 0;
         for (int frame = 0; frame < 60; ++frame) Prefs().SetInt("Busy", frame), Frames(1);
       }},
  };
  for (const auto& [name, happen] : moments) {
    GivenSavedDay(1);
    Start();
    Prefs().SetInt("Day", 2);
    Frames(1);
    EXPECT_EQ(DayOnDisk(), "1") << name;
    happen();
    EXPECT_EQ(DayOnDisk(), "2") << name;
  }
}

TEST_F(SaveTest, ADamagedSaveIsKeptAsideAndTheGoodCopyUsed) {
  const std::pair<const char*, Action> damages[] = {
      {"not a database", [&] { Overwrite(save, std::string(5000, 'x')); }},
      {"cut short", [&] { fs::resize_file(save, 5000); }},
      {"another program's", [&] { Sql("DROP TABLE prefs"); }},
      {"a flipped letter that only the check finds",
       [&] {
         std::string bytes = Contents(save);
         bytes[bytes.find("Day")] = 'M';
         Overwrite(save, bytes);
       }},
  };
  for (const auto& [name, damage] : damages) {
    for (const bool copyIsSound : {true, false}) {
      SCOPED_TRACE(name);
      GivenSavedDay(9);
      // Number 1 is taken, so the new damaged save must become number 2 and leave this one alone.
      Overwrite(folder / "save.db.damaged-1", "from before");
      damage();
      if (!copyIsSound) Overwrite(folder / "save.db.good", std::string(5000, 'x'));
      const std::string damaged = Contents(save);

      Start();
      EXPECT_EQ(Prefs().GetInt("Day"), copyIsSound ? 9 : 0);
      // The repaired save must also take new values: 9 + 30 = 39 with the copy, 0 + 30 = 30
      // without. The second start adds no warning.
      Prefs().SetInt("Money", 30);
      Start();
      EXPECT_EQ(Prefs().GetInt("Day") + Prefs().GetInt("Money"), copyIsSound ? 39 : 30);
      EXPECT_THAT(warnings, ElementsAre(HasSubstr(copyIsSound ? "last good copy" : "afresh")));
      EXPECT_EQ(Contents(folder / "save.db.damaged-1"), "from before");
      EXPECT_EQ(Contents(folder / "save.db.damaged-2"), damaged);
    }
  }
}

TEST_F(SaveTest, NothingIsLostWithTheFile) {
  GivenSavedDay(9);
  // SQLite accepts a file of zero bytes as a valid empty database, so opening it raises no error
  // that would betray the loss.
  fs::resize_file(save, 0);
  Start();
  EXPECT_EQ(Prefs().GetInt("Day"), 9);

  fs::remove(save);
  fs::remove(folder / "save.db.good");
  // Only "Money" changes, yet the save made on quitting must hold "Day" too, since both files are
  // gone.
  Prefs().SetInt("Money", 30);
  Start();
  EXPECT_EQ(Prefs().Values(), (SavedValues{{"Day", 9}, {"Money", 30}}));
}

TEST_F(SaveTest, PlaysOnWhenTheDiskRefusesAndWritesWhenItCan) {
  const std::pair<const char*, std::function<std::shared_ptr<void>()>> troubles[] = {
      {"full", [] { return std::make_shared<FullDisk>(); }},
      {"read-only", [&] { return std::make_shared<Restricted>(folder, fs::perms(0444)); }},
  };
  for (const auto& [name, begin] : troubles) {
    SCOPED_TRACE(name);
    GivenSavedDay(1);
    const std::string before = Contents(save);
    std::shared_ptr<void> trouble = begin();
    Start();
    Prefs().SetInt("Day", 1);
    const bool unchangedFlushed = Prefs().Flush();
    Prefs().SetInt("Day", Prefs().GetInt("Day") + 1);
    // More than three seconds of frames with an unsaved change, and still just one warning may
    // come of it.
    Frames(200);
    const bool changedFlushed = Prefs().Flush();
    trouble.reset();

    EXPECT_TRUE(unchangedFlushed);
    EXPECT_FALSE(changedFlushed);
    EXPECT_EQ(Contents(save), before);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot write")));
    Frames(60);
    EXPECT_EQ(DayOnDisk(), "2");
  }
}

TEST_F(SaveTest, ASaveThatCouldNotBeReadIsNotOverwritten) {
  GivenSavedDay(40);
  {
    const Restricted unreadable(folder, fs::perms::none);
    Start();
  }
  EXPECT_FALSE(Prefs().HasKey("Day"));
  Prefs().SetInt("Day", 1);
  Start();
  EXPECT_EQ(Prefs().GetInt("Day"), 40);
}

TEST_F(SaveTest, ASecondCopyOfTheGameIsRefused) {
  Start();
  // The refusal must work within one process too, where both objects have the same process id.
  EXPECT_THAT([&] { Preferences second(folder); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_NO_THROW(Start());
}

TEST_F(SaveTest, KilledAtAnyInstantItFindsTheLastCommitWhole) {
  constexpr int kKeys = 40;
  const auto valueOf = [](int day) { return std::string(900, char('a' + day % 26)); };
  // Shared memory lets the parent see the child's count, and the count outlives the kill. Ordinary
  // memory would be copied at the fork.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& committed = *new (shared) std::atomic<int>(0);

  for (int round = 0; round < 30; ++round) {
    const int before = committed;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Start();
      for (int day = Prefs().GetInt("Day") + 1;; ++day) {
        Prefs().SetInt("Day", day);
        for (int key = 0; key < kKeys; ++key) Prefs().SetString(std::to_string(key), valueOf(day));
        if (!Prefs().Flush()) _exit(1);
        // Counted only after the flush. A kill between the two leaves the disk one day ahead,
        // which is why a difference of 1 is allowed below.
        committed = day;
      }
    }
    // The first rounds strike while the save is being made or opened, the others among the writes.
    for (int waits = 0; round >= 10 && committed == before && waits < 100'000; ++waits) usleep(100);
    // The delay grows with the square of the round: none in round 0, 1.75 ms in round 5, about 25
    // ms in round 19, and then from none again.
    usleep(70 * (round % 20) * (round % 20));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Start();
    const int day = Prefs().GetInt("Day");
    EXPECT_THAT(day - committed, testing::AnyOf(0, 1));
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Prefs().GetString(std::to_string(key)), day ? valueOf(day) : "");
    committed = day;
    // The next fork must not hand the child an open database, since SQLite connections may not be
    // carried across a fork.
    engine.reset();
  }
  // Rounds 10 to 29 each wait for a new commit before the kill, which makes 20 days at least.
  EXPECT_GE(committed, 20);
  EXPECT_THAT(warnings, testing::IsEmpty());
  munmap(shared, sizeof committed);
}

}  // namespace
}  // namespace vow

/*
 * Runs all tests with logging set to Warning, and turns errors left over at a test's end into
 * failures.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace {

/// Fails every test that leaves a reported error behind.
class ErrorCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : vow::TakeErrors()) ADD_FAILURE() << "Reported error: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  vow::SetLogLevel(vow::LogLevel::Warning);
  // GoogleTest owns the listener and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorCheck);
  return RUN_ALL_TESTS();
}

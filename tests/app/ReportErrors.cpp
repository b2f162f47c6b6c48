#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

// An error that a test leaves in its harness fails that test.
[[maybe_unused]] const auto kInstalled =
    game::Harness::reportError = [](const std::string& message) { ADD_FAILURE() << "Logged error: " << message; };

}  // namespace

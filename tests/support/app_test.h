#pragma once

#include <gmock/gmock.h>

#include "support/driver.h"

namespace support {

/// The fixture of every test that runs a screen. It fails a test whose screens asked for a missing
/// file or strings key, unless the test has taken the report with `problems()`.
///
/// A test named `Screens` visits all that its subject can look like and calls `snapshot`;
/// scripts/screenshots runs those, at more than one window size.
class AppTest : public testing::Test, public Driver {
protected:
    void TearDown() override { EXPECT_THAT(problems(), testing::IsEmpty()); }
};

}  // namespace support

using engine::Transition;
using support::AppTest;
using support::At;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

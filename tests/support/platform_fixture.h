#pragma once
// A test fixture on a PlatformWorld: a table test calls reset() to start each case afresh.
#include <gtest/gtest.h>

#include "test_platform.h"

struct PlatformFixture : ::testing::Test, PlatformWorld {
    void reset() {
        start_afresh();
        SetUp();
    }
};

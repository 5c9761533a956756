#include <gtest/gtest.h>
#include "core/tasks.h"
TEST(Tasks, Placeholder) { GameWorld w; EXPECT_EQ(w.task_active[1], 0); }

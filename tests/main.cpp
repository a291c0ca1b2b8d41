#include <gtest/gtest.h>

#include "frame/GameRegistry.h"

int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

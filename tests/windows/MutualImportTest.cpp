// Pellwick and Linnet import from each other and both load.
#include <gtest/gtest.h>

int PellwickCallsLinnet();
int LinnetCallsPellwick();

TEST(MutualImport, EachLibraryCallsTheOther)
{
    EXPECT_EQ(PellwickCallsLinnet(), 9);
    EXPECT_EQ(LinnetCallsPellwick(), 7);
}

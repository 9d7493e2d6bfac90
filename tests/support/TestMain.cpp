#include "TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Results never depend on the user's locale or time zone.
    std::setlocale(LC_ALL, "C");
#if defined(_WIN32)
    _putenv("TZ=UTC0");
#else
    setenv("TZ", "UTC0", 1);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // Diagnostic files that the code writes into the current folder land in a
    // folder of this run's own, never in the source tree or the build tree.
    TempFolder runFolder;
    return RUN_ALL_TESTS();
}

#pragma once

#include <string>

// The folder of this program's sources: its helper scripts and fixtures.
inline std::string testSourceFolder()
{
    return RHK31_EXCHANGE_TEST_DIR;
}

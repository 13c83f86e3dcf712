#pragma once

// Files the fuzzers write: one temporary folder for the run, and a file's bytes read back.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline const std::string& fuzzFolder()
{
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rhk31-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return pattern;
    }();
    return path;
}

inline std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/*
 * Gives each test its own folder: SetUp creates it, the helpers take names relative to it, and
 * TearDown deletes it with all it holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A fixture with a fresh temporary folder per test, removed afterwards, and helpers to
// write and read whole files in it.
class TempFolderTest : public ::testing::Test
{
protected:
    using Bytes = std::vector<unsigned char>;

    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rhk31-test-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the string must be writable and
        // holds the real path afterwards. On failure the assertion leaves SetUp and folder stays
        // empty.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string cesta(const std::string& meno) const { return (folder / meno).string(); }

    std::string zapis(const std::string& meno, const Bytes& bajty) const
    {
        std::ofstream out(cesta(meno), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bajty.data()),
                  static_cast<std::streamsize>(bajty.size()));
        // The stream closes on return, so the caller finds the whole file written.
        return cesta(meno);
    }

    static Bytes precitaj(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty result, like an empty file.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // The names in the folder, sorted.
    std::vector<std::string> subory() const
    {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        // Directory iteration has no specified order; sorting makes comparisons repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::filesystem::path folder;
};

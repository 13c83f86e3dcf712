#pragma once

// The ids of the vertices of a file being read, to their positions. Ids that count up by one
// from the first one (our own writers' n1, n2, ... and 1, 2, ..., networkx's 0, 1, ...) are
// found by arithmetic, without a table: a table of ten million ids misses the cache at every
// edge. Any other id goes to a hash table.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class VertexIds
{
public:
    // Gives the id the next position; false when the id is taken.
    bool add(std::string_view id);
    // The position of `id` (from 0), or -1.
    std::int32_t find(std::string_view id) const;
    std::int32_t size() const { return count_; }

private:
    // The position inside the counted run, or -1.
    std::int32_t inRun(std::string_view id) const;

    std::string prefix_; // of the counted run: what stands before the number
    std::int64_t first_ = 0;
    std::int32_t run_ = 0; // the ids counted so far
    bool runOpen_ = true;
    std::int32_t count_ = 0;
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> others_;
};

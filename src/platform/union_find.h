#pragma once

// Disjoint sets of vertex numbers: the weak components, Kruskal's forest, the pieces a layout
// places apart.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

class UnionFind
{
public:
    explicit UnionFind(std::int32_t count) : parent_(slot(count)), size_(slot(count), 1)
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    std::int32_t find(std::int32_t v)
    {
        std::int32_t root = v;
        while (parent_[slot(root)] != root)
            root = parent_[slot(root)];
        while (parent_[slot(v)] != root) // the path now points straight at the root
            v = std::exchange(parent_[slot(v)], root);
        return root;
    }

    // False when a and b were already in one set.
    bool unite(std::int32_t a, std::int32_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        if (size_[slot(a)] < size_[slot(b)])
            std::swap(a, b);
        parent_[slot(b)] = a;
        size_[slot(a)] += size_[slot(b)];
        return true;
    }

private:
    static std::size_t slot(std::int32_t number) { return static_cast<std::size_t>(number); }

    std::vector<std::int32_t> parent_;
    std::vector<std::int32_t> size_;
};

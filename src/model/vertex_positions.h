#pragma once

// Positions of a graph's vertices by address, for writing its edges as positions.

#include <cstddef>
#include <cstdint>
#include <vector>

class TPolozka;

class PozicieVrcholov
{
public:
    // `vrcholy` in the graph's order: the first has position 1.
    explicit PozicieVrcholov(const std::vector<const TPolozka*>& vrcholy);

    // Asks the memory for what najdi(vrchol) reads, ahead of it.
    void pripravNajdenie(const TPolozka* vrchol) const
    {
        if (!sloty_.empty())
            __builtin_prefetch(&sloty_[index(vrchol)]);
    }

    // 0 for a vertex that is not in the graph, as IndexVrchola gives it.
    std::int32_t najdi(const TPolozka* vrchol) const;

    // Whether the positions follow from the addresses (true) or come from the table.
    bool podlaAdries() const { return sloty_.empty(); }

private:
    // Vertices at evenly spaced rising addresses, one after another in the graph.
    struct Rad
    {
        std::uintptr_t zaciatok;
        std::uintptr_t krok; // 0 while the run has one vertex
        std::uint32_t pocet;
        std::int32_t prvaPozicia;
    };

    bool skladajRady(const std::vector<const TPolozka*>& vrcholy);
    void naplnTabulku(const std::vector<const TPolozka*>& vrcholy);
    std::size_t index(const TPolozka* vrchol) const;

    std::vector<Rad> rady_;                // by rising address, their spans apart
    std::vector<std::uintptr_t> zaciatky_; // of rady_, searched
    struct Slot
    {
        const TPolozka* vrchol = nullptr;
        std::int32_t pozicia = 0;
    };
    std::vector<Slot> sloty_;
    std::size_t maska_ = 0;
};

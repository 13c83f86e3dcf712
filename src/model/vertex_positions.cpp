#include "model/vertex_positions.h"

#include <algorithm>
#include <bit>

// Vertices made one after another (read from a file, generated) usually lie at evenly spaced
// addresses, so a few runs describe them all: a vertex's position is then worked out from its
// address, with no lookup in a table as large as the graph, which a large graph would wait
// for at every edge. Any other layout gets the table: a flat one, one probe per edge.

namespace {
// More runs than this are searched more slowly than the table is probed.
constexpr std::size_t najviacRadov = 4096;

std::uintptr_t adresa(const TPolozka* vrchol)
{
    return reinterpret_cast<std::uintptr_t>(vrchol);
}
} // namespace

PozicieVrcholov::PozicieVrcholov(const std::vector<const TPolozka*>& vrcholy)
{
    if (!skladajRady(vrcholy)) {
        rady_.clear();
        naplnTabulku(vrcholy);
        return;
    }
    zaciatky_.reserve(rady_.size());
    for (const Rad& rad : rady_)
        zaciatky_.push_back(rad.zaciatok);
}

bool PozicieVrcholov::skladajRady(const std::vector<const TPolozka*>& vrcholy)
{
    std::int32_t pozicia = 0;
    std::uintptr_t posledna = 0; // the last run's last address
    auto zacni = [&](std::uintptr_t a, std::int32_t p) {
        if (rady_.size() == najviacRadov)
            return false;
        rady_.push_back({a, 0, 1, p});
        posledna = a;
        return true;
    };
    auto pokracuj = [&](Rad& rad, std::uintptr_t a) {
        if (a <= posledna || (rad.pocet > 1 && a - posledna != rad.krok))
            return false;
        rad.krok = a - posledna;
        ++rad.pocet;
        posledna = a;
        return true;
    };
    for (const TPolozka* vrchol : vrcholy) {
        const std::uintptr_t a = adresa(vrchol);
        ++pozicia;
        if (!rady_.empty() && pokracuj(rady_.back(), a))
            continue;
        if (!rady_.empty() && rady_.back().pocet == 2) {
            // Two vertices that no third follows are no run: the second may start one with
            // this vertex (a lone vertex before a run).
            Rad& par = rady_.back();
            const std::uintptr_t druhy = posledna;
            par.pocet = 1;
            par.krok = 0;
            if (!zacni(druhy, pozicia - 1))
                return false;
            if (pokracuj(rady_.back(), a))
                continue;
        }
        if (!zacni(a, pozicia))
            return false;
    }
    std::sort(rady_.begin(), rady_.end(),
              [](const Rad& x, const Rad& y) { return x.zaciatok < y.zaciatok; });
    // Each address must belong to one run only: spans that overlap go to the table.
    for (std::size_t i = 1; i < rady_.size(); ++i) {
        const Rad& predosly = rady_[i - 1];
        if (predosly.zaciatok + predosly.krok * (predosly.pocet - 1) >= rady_[i].zaciatok)
            return false;
    }
    return true;
}

void PozicieVrcholov::naplnTabulku(const std::vector<const TPolozka*>& vrcholy)
{
    sloty_.resize(std::bit_ceil(2 * vrcholy.size() + 2));
    maska_ = sloty_.size() - 1;
    std::int32_t pozicia = 0;
    for (const TPolozka* vrchol : vrcholy) {
        std::size_t i = index(vrchol);
        while (sloty_[i].vrchol != nullptr)
            i = (i + 1) & maska_;
        sloty_[i] = {vrchol, ++pozicia};
    }
}

std::size_t PozicieVrcholov::index(const TPolozka* vrchol) const
{
    // Addresses are aligned and close together; mixing spreads them over the table.
    auto x = static_cast<std::uint64_t>(adresa(vrchol));
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & maska_;
}

std::int32_t PozicieVrcholov::najdi(const TPolozka* vrchol) const
{
    if (!sloty_.empty()) {
        for (std::size_t i = index(vrchol);; i = (i + 1) & maska_) {
            if (sloty_[i].vrchol == vrchol)
                return sloty_[i].pozicia;
            if (sloty_[i].vrchol == nullptr)
                return 0;
        }
    }
    const std::uintptr_t a = adresa(vrchol);
    const auto za = std::upper_bound(zaciatky_.begin(), zaciatky_.end(), a);
    if (za == zaciatky_.begin())
        return 0;
    const Rad& rad = rady_[static_cast<std::size_t>(za - zaciatky_.begin()) - 1];
    const std::uintptr_t posun = a - rad.zaciatok;
    if (rad.pocet == 1)
        return posun == 0 ? rad.prvaPozicia : 0;
    if (posun % rad.krok != 0 || posun / rad.krok >= rad.pocet)
        return 0;
    return rad.prvaPozicia + static_cast<std::int32_t>(posun / rad.krok);
}

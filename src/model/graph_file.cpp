#include "model/graph.h"

#include "platform/binary_file_reader.h"
#include "platform/little_endian.h"
#include "platform/safe_file_writer.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The graph file: a 32-bit vertex count; per vertex a one-byte name length, the name and
// the 32-bit X and Y; then 12-byte edge records (source position, target position, weight)
// to the end of the file. Little-endian, no padding; positions count from 1.

namespace {
constexpr std::size_t najdlhsiNazov = 255;
constexpr std::size_t dlzkaHrany = 12;

std::string poskodeny(const std::string& subor, const std::string& co)
{
    return "Súbor „" + subor + "“ nie je platný súbor grafu: " + co;
}

std::string mimoRozsahu(std::int64_t hrana, const char* ktory, std::int32_t pozicia,
                        std::int32_t pocet)
{
    std::string text = "hrana " + std::to_string(hrana) + " odkazuje na " + ktory +
                       " vrchol s pozíciou " + std::to_string(pozicia) + ", ";
    if (pocet == 0)
        return text + "ale súbor nemá žiadne vrcholy.";
    return text + "ale vrcholy majú pozície od 1 do " + std::to_string(pocet) + ".";
}

bool kreslitelna(std::int32_t suradnica)
{
    return suradnica >= najmensiaSuradnica && suradnica <= najvacsiaSuradnica;
}
} // namespace

void OverKreslitelnost(const std::string& ASubor, std::int64_t APozicia, std::int32_t AX,
                       std::int32_t AY)
{
    if (!kreslitelna(AX) || !kreslitelna(AY))
        throw FileError(
            "Súbor „" + ASubor + "“ sa nedá načítať: poloha vrchola " + std::to_string(APozicia) +
            " (" + std::to_string(AX) + ", " + std::to_string(AY) +
            ") je príliš veľká na vykreslenie. Súradnice vrcholov môžu byť od " +
            std::to_string(najmensiaSuradnica) + " do " + std::to_string(najvacsiaSuradnica) + ".");
}

void TGraf::PreKazduHranu(
    const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& AKazda) const
{
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            AKazda(v->Pozicia(), Ako<TVrchol>(e->Ciel)->Pozicia(), e->Ohodnotenie);
    }
}

void TGraf::Uloz(const std::string& ASubor) const
{
    // Every name is checked and every position known before the file is touched.
    std::int32_t pocet = 0;
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        ++pocet;
        if (v->Nazov.size() > najdlhsiNazov)
            throw RangeError("Graf sa nedá uložiť do súboru „" + ASubor + "“: názov vrchola " +
                             std::to_string(pocet) + " má " + std::to_string(v->Nazov.size()) +
                             " bajtov, no názov môže mať najviac 255 bajtov. Nič sa nezapísalo.");
    }
    SafeFileWriter subor(ASubor);
    unsigned char zaznam[1 + najdlhsiNazov + 8];
    putInt32LE(zaznam, pocet);
    subor.write(zaznam, 4);
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        const std::size_t l = v->Nazov.size();
        zaznam[0] = static_cast<unsigned char>(l);
        v->Nazov.copy(reinterpret_cast<char*>(zaznam + 1), l);
        putInt32LE(zaznam + 1 + l, v->X);
        putInt32LE(zaznam + 5 + l, v->Y);
        subor.write(zaznam, 9 + l);
    }
    PreKazduHranu([&](std::int32_t zdroj, std::int32_t ciel, std::int32_t ohodnotenie) {
        putInt32LE(zaznam, zdroj);
        putInt32LE(zaznam + 4, ciel);
        putInt32LE(zaznam + 8, ohodnotenie);
        subor.write(zaznam, dlzkaHrany);
    });
    subor.commit();
}

void TGraf::Nacitaj(const std::string& ASubor)
{
    // The whole file is read into a graph of its own first: only a sound file replaces
    // this graph, and a failure leaves it, its selection and the picture as they were.
    const std::unique_ptr<TGraf> novy = Precitaj(ASubor);
    prevezmiVrcholy(*novy);
    Kresli();
}

std::unique_ptr<TGraf> TGraf::Precitaj(const std::string& ASubor)
{
    BinaryFileReader subor(ASubor);
    auto novy = std::make_unique<TGraf>(nullptr);
    // Positions of the vertices read so far; grows with the records actually there, so a
    // huge count in the header costs nothing.
    std::vector<TVrchol*> vrcholy;
    unsigned char b[dlzkaHrany];

    if (subor.read(b, 4) != 4)
        throw FileError(poskodeny(ASubor, "je kratší ako 4-bajtová hlavička s počtom vrcholov."));
    const std::int32_t n = getInt32LE(b);
    if (n < 0)
        throw FileError(
            poskodeny(ASubor, "počet vrcholov v hlavičke je záporný (" + std::to_string(n) + ")."));

    for (std::int64_t i = 1; i <= n; ++i) {
        auto neuplny = [&](const char* co) {
            return FileError(poskodeny(ASubor, "končí uprostred vrchola " + std::to_string(i) +
                                                   " z " + std::to_string(n) + " (" + co + ")."));
        };
        if (subor.read(b, 1) != 1)
            throw neuplny("chýba dĺžka jeho názvu");
        std::string nazov(b[0], '\0');
        if (subor.read(nazov.data(), nazov.size()) != nazov.size())
            throw neuplny("jeho názov je neúplný");
        if (subor.read(b, 4) != 4)
            throw neuplny("chýba jeho súradnica X");
        if (subor.read(b + 4, 4) != 4)
            throw neuplny("chýba jeho súradnica Y");
        const std::int32_t x = getInt32LE(b);
        const std::int32_t y = getInt32LE(b + 4);
        // A sound file the drawing could not draw would fail at every redraw after it.
        OverKreslitelnost(ASubor, i, x, y);
        novy->PridajVrchol(std::move(nazov), x, y);
        vrcholy.push_back(novy->poslednyVrchol_);
    }

    for (std::int64_t k = 1;; ++k) {
        const std::size_t precitane = subor.read(b, dlzkaHrany);
        if (precitane == 0)
            break;
        if (precitane < dlzkaHrany)
            throw FileError(poskodeny(ASubor, "končí uprostred hrany " + std::to_string(k) +
                                                  " (záznam hrany má 12 bajtov, zostáva " +
                                                  std::to_string(precitane) + ")."));
        const std::int32_t z = getInt32LE(b);
        const std::int32_t na = getInt32LE(b + 4);
        if (z < 1 || z > n)
            throw FileError(poskodeny(ASubor, mimoRozsahu(k, "zdrojový", z, n)));
        if (na < 1 || na > n)
            throw FileError(poskodeny(ASubor, mimoRozsahu(k, "cieľový", na, n)));
        novy->PridajHranu(vrcholy[static_cast<std::size_t>(z - 1)],
                          vrcholy[static_cast<std::size_t>(na - 1)], getInt32LE(b + 8));
    }
    return novy;
}

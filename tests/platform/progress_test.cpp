#include "model/graph.h"
#include "platform/binary_file_reader.h"
#include "platform/progress.h"
#include "platform/safe_file_writer.h"

#include "support/model_recording_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {
// Stops the work as the command line's listener does on an interrupt.
struct Zastavene
{
};

// Records what it hears; `priPostupe` may raise to stop the work.
class ZaznamPostupu final : public ProgressListener
{
public:
    struct Hlasenie
    {
        ProgressStep krok;
        std::int64_t hotovo;
    };

    void stepBegun(ProgressStep step, std::int64_t total, std::string_view) override
    {
        zaciatky.push_back({step, total});
    }
    void advanced(ProgressStep step, std::int64_t done) override
    {
        hlasenia.push_back({step, done});
        if (priPostupe)
            priPostupe(hlasenia.size());
    }
    void stepEnded() noexcept override { ++konce; }

    std::vector<Hlasenie> zaciatky; // each step's total as `hotovo`
    std::vector<Hlasenie> hlasenia;
    int konce = 0;
    std::function<void(std::size_t)> priPostupe;
};

class PostupTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        setProgressListener(&zaznam);
    }
    void TearDown() override
    {
        setProgressListener(nullptr);
        TempFolderTest::TearDown();
    }

    ZaznamPostupu zaznam;
};

// The line shows a percentage of the total: the reports must reach it, and only at the end.
TEST_F(PostupTest, kresli_reachesItsTotalAtTheEnd)
{
    RecordingCanvas platno(200, 200);
    TGraf graf(&platno);
    graf.PridajVrchol("A", 20, 20);
    graf.PridajVrchol("B", 80, 80);
    graf.PridajVrchol("C", 150, 40);
    graf.PridajHranu(graf.DajVrchol(1), graf.DajVrchol(2), 5);
    graf.PridajHranu(graf.DajVrchol(3), graf.DajVrchol(1), 7);
    graf.Oznaceny = graf.DajVrchol(2);
    graf.Kresli();

    ASSERT_EQ(zaznam.zaciatky.size(), 1u);
    EXPECT_EQ(zaznam.zaciatky[0].krok, ProgressStep::Drawing);
    const std::int64_t celok = zaznam.zaciatky[0].hotovo;
    ASSERT_FALSE(zaznam.hlasenia.empty());
    std::int64_t predtym = 0;
    for (const auto& h : zaznam.hlasenia) {
        EXPECT_EQ(h.krok, ProgressStep::Drawing);
        EXPECT_GT(h.hotovo, predtym);
        predtym = h.hotovo;
    }
    EXPECT_EQ(predtym, celok);
    EXPECT_EQ(zaznam.konce, 1);
}

// A listener that stops the drawing ends the steps the exception leaves, and only those:
// the step around it goes on, and the line of the program never shows a finished step.
TEST_F(PostupTest, listenerStoppingTheDrawing_endsOnlyTheStepsItLeaves)
{
    RecordingCanvas platno(200, 200);
    std::unique_ptr<TGraf> graf = TGraf::CreateStvorec(9, &platno);
    zaznam.priPostupe = [](std::size_t kolke) {
        if (kolke == 4)
            throw Zastavene();
    };
    {
        const ProgressScope citanie(ProgressStep::Reading, 100);
        EXPECT_THROW(graf->Kresli(), Zastavene);
        EXPECT_EQ(zaznam.konce, 1);
    }
    EXPECT_EQ(zaznam.konce, 2);
    EXPECT_EQ(zaznam.zaciatky.size(), 2u);
}

// A file read at one go (as the text formats read theirs) reports while it is read, not
// only when it has all been read.
TEST_F(PostupTest, oneLargeRead_reportsAsTheFileComesIn)
{
    constexpr std::size_t velkost = 3 * 1024 * 1024 + 17;
    Bytes obsah(velkost);
    for (std::size_t i = 0; i < velkost; ++i)
        obsah[i] = static_cast<unsigned char>(i * 7);
    BinaryFileReader subor(zapis("velky.bin", obsah));
    Bytes precitane(velkost + 1);
    ASSERT_EQ(subor.read(precitane.data(), precitane.size()), velkost);

    ASSERT_GT(zaznam.hlasenia.size(), 10u);
    std::int64_t predtym = 0;
    for (const auto& h : zaznam.hlasenia) {
        EXPECT_EQ(h.krok, ProgressStep::Reading);
        EXPECT_GE(h.hotovo, predtym);
        predtym = h.hotovo;
    }
    EXPECT_EQ(predtym, static_cast<std::int64_t>(velkost));
}

// Whichever report the work is stopped at, the file written is either not there or wholly
// the old one, and no temporary file is left; once no report stops it, it is wholly new.
TEST_F(PostupTest, writingStoppedAtAnyReport_leavesTheOldFileAndNoTemporary)
{
    const Bytes stary = {'s', 't', 'a', 'r', 'y'};
    Bytes novy(5 * SafeFileWriter::capacity / 2);
    for (std::size_t i = 0; i < novy.size(); ++i)
        novy[i] = static_cast<unsigned char>(i * 13 + 1);

    for (const bool existoval : {false, true}) {
        for (std::size_t zastav = 1;; ++zastav) {
            std::filesystem::remove(cesta("ciel.bin"));
            if (existoval)
                zapis("ciel.bin", stary);
            const std::vector<std::string> predtym = subory();
            zaznam.hlasenia.clear();
            zaznam.priPostupe = [zastav](std::size_t kolke) {
                if (kolke == zastav)
                    throw Zastavene();
            };
            bool zastavene = false;
            try {
                SafeFileWriter subor(cesta("ciel.bin"));
                // In pieces smaller than the buffer and at once, as the writers write.
                subor.write(novy.data(), 1000);
                subor.write(novy.data() + 1000, novy.size() - 1000);
                subor.commit();
            } catch (const Zastavene&) {
                zastavene = true;
            }
            if (!zastavene) {
                EXPECT_EQ(precitaj(cesta("ciel.bin")), novy);
                EXPECT_GT(zastav, 2u) << "the writer reports once a buffer and at the commit";
                break;
            }
            EXPECT_EQ(subory(), predtym) << "stopped at report " << zastav;
            if (existoval) {
                EXPECT_EQ(precitaj(cesta("ciel.bin")), stary) << "stopped at report " << zastav;
            }
        }
    }
}
} // namespace

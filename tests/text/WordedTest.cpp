// The engine's two calls that the window and the command line share, with their reports worded:
// evaluating an entry and loading the catalogue. In English, the language of the code.
#include "text/CatalogueSearch.h"
#include "text/StatusTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "engine/Evaluation.h"

namespace {

using tonvista::ScaleCatalogue;

// The only scale here, a name line and its row of 12 cells, which is what makes scLydian unknown
// in the cases below.
const ScaleCatalogue Dorian = ScaleCatalogue::FromText("scDorian\r\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\r\n");

constexpr const char* NoRoot = "Tonvista - [Error] Start with the root note, A to G";
constexpr const char* Named = "Tonvista - Scale: scDorian";
constexpr const char* AskForName = "Tonvista - Type the scale's name after sc, e.g. DscDorian";
constexpr const char* Undefined = "Tonvista - [Error] Unknown scale: see Scale.txt";

// An unknown scale counts as a status, not an error: DscLydian expects one caption and an empty
// error.
struct EntryCase {
    const char* text;
    bool entry;  // starts with a note letter: the engine's row, else the blank row and the error
    std::vector<std::string> statuses;
};

// clang-format off
const EntryCase kEntryCases[] = {
    {"Dm7",           true,  {}},
    {"DscDorian",     true,  {Named}},
    {"Dsc",           true,  {AskForName}},
    {"DscLydian",     true,  {Undefined}},
    {"DscDorian/Esc", true,  {Named, AskForName}},  // one caption per look-up, in their order
    {"h7",            false, {}},
    {"",              false, {}},
};
// clang-format on

std::vector<std::string> Texts(const QStringList& list)
{
    std::vector<std::string> texts;
    for (const QString& text : list) texts.push_back(text.toStdString());
    return texts;
}

TEST(EvaluateEntry, GivesTheEngineRowAndWordsEachLookUp)
{
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.text);
        const WordedEvaluation worded = EvaluateEntry(Dorian, c.text);
        // The engine's own call gives the expected row, so this checks that the row is passed on
        // unchanged, not that its notes are right.
        EXPECT_EQ(worded.row,
                  c.entry ? tonvista::EvaluateChordTextUnworded(Dorian, c.text).row : std::string(tonvista::BlankRow));
        EXPECT_EQ(worded.error.toStdString(), c.entry ? "" : NoRoot);
        EXPECT_EQ(Texts(worded.statuses), c.statuses);
    }
}

TEST(LoadCatalogue, ReadsTheFileOrKeepsTheCatalogueAndWordsWhy)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Mine.txt"));
    QFile mine(file);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("scMine\r\np1|  |M2|\r\n");
    // Closing flushes the buffered bytes, so that the load further down, which is given only the
    // path, finds them all.
    mine.close();

    // Both failed loads must leave this line in place; only the successful one replaces it.
    ScaleCatalogue catalogue = ScaleCatalogue::FromText("Memo1");
    QString error;
    const QString missing = folder.filePath(QStringLiteral("Missing.txt"));
    EXPECT_FALSE(LoadCatalogue(missing, catalogue, error));
    EXPECT_EQ(error.toStdString(), "Cannot open the file " + missing.toStdString() + ".");
    EXPECT_EQ(catalogue.Lines(), std::vector<std::string>{"Memo1"});

    error.clear();
    EXPECT_FALSE(LoadCatalogue(folder.path(), catalogue, error));
    EXPECT_EQ(error.toStdString(),
              "Cannot open the file " + folder.path().toStdString() + ". It is a folder, not a file.");
    EXPECT_EQ(catalogue.Lines(), std::vector<std::string>{"Memo1"});

    // Without this the folder's message would still be there, and the empty error expected below
    // would depend on LoadCatalogue clearing it.
    error.clear();
    EXPECT_TRUE(LoadCatalogue(file, catalogue, error));
    EXPECT_TRUE(error.isEmpty());
    // The CR LF ends are gone and the last one adds no empty line; the short row stays as written,
    // not filled up to 12 cells.
    EXPECT_EQ(catalogue.Lines(), (std::vector<std::string>{"scMine", "p1|  |M2|"}));
}

}  // namespace

/*
 * Checks which lines of a scale catalogue are reported as standing where a row should be without
 * being one. A table of small catalogue texts is parsed in memory and the reported lines are
 * compared with the expected ones, then the catalogue the program ships is loaded from its file
 * and must give no such line.
 */
#include "engine/CatalogueCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonvista {
namespace {

struct CheckCase {
    const char* text;
    std::vector<std::size_t> odd;
};

// clang-format off
const CheckCase kCheckCases[] = {
    // catalogue text                                                     lines that are no rows
    {"scDorian\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n",                    {}},
    {"scShort\np1|  |M2|\n",                                                {1}},
    {"scLong\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |  \n",                    {1}},   // trailing spaces
    {"scNoBars\np1  M2 m3   p4   p5   M6 m7   \n",                          {1}},
    {"scEmpty\n\nscDorian\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n",         {1}},
    {"scLast",                                                              {1}},   // no line under it
    {">comment sc\nscA\np1|\nscB\nxx|  |  |  |  |  |  |  |  |  |  |  |\n",  {2}},   // labels unread
    {"SCUpper\np1|\n",                                                      {1}},
    {"Memo1",                                                               {}},
    {"",                                                                    {}},
    {"scA\nscB\np1|  |  |  |M3|  |  |p5|  |  |  |  |\n",                    {1}},   // a name under a name
};
// clang-format on

TEST(PatternLinesThatAreNoRows, FindsEveryOddLineUnderAName)
{
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PatternLinesThatAreNoRows(ScaleCatalogue::FromText(c.text)), c.odd);
    }
}

TEST(PatternLinesThatAreNoRows, TheShippedCatalogueHasNone)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // indexes of the odd lines.
    EXPECT_EQ(PatternLinesThatAreNoRows(LoadScaleCatalogue(TONVISTA_SHIPPED_CATALOGUE)), std::vector<std::size_t>{});
}

}  // namespace
}  // namespace tonvista

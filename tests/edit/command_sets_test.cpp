/*
 * Pins the members of the command sets that say which commands are allowed, forbidden or
 * repeatable in a given state. Each set is turned into an ascending list of numbers and compared
 * with a list written out here or put together from smaller ones. A command that is added, removed
 * or renumbered therefore has to be entered here as well.
 */
#include "edit/command_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Asks the set for each number from 0 to 255, so the result is ascending and free of duplicates,
// as the expected lists must be.
std::vector<int> mitglieder(const zeichenmenge& menge) {
    std::vector<int> nummern;
    for (int nummer = 0; nummer < 256; ++nummer)
        if (menge[nummer])
            nummern.push_back(nummer);
    return nummern;
}

std::vector<int> von_bis(int von, int bis) {
    std::vector<int> nummern;
    for (int nummer = von; nummer <= bis; ++nummer)
        nummern.push_back(nummer);
    return nummern;
}

// Unites two lists and leaves out the numbers in `ohne`, whichever list they come from. Sorting
// comes before std::ranges::unique, which only drops equal neighbours.
std::vector<int> vereint(std::vector<int> a, const std::vector<int>& b, const std::vector<int>& ohne = {}) {
    a.insert(a.end(), b.begin(), b.end());
    std::erase_if(a, [&](int nummer) { return std::ranges::find(ohne, nummer) != ohne.end(); });
    std::ranges::sort(a);
    a.erase(std::ranges::unique(a).begin(), a.end());
    return a;
}

}  // namespace

// The sets are fixed by command number, since macros and stored settings name commands by number.
TEST(CommandSets, HoldTheirFixedMembers) {
    // 126, 127 and 132 belong here too, but name no command.
    const std::vector<int> unabhaengig = {1,   2,   42,  59,  62,  63,  64,  65,  66,  67,  68,
                                          69,  70,  71,  90,  111, 115, 128, 131, 133, 134, 136,
                                          140, 146, 147, 148, 149, 150, 151, 152, 153, 158};
    // Commands that do not depend on the selection, plus those that work on a column block. The
    // sets for table blocks and for normal blocks build on this list, so a number added here is
    // expected in all three; the table set then leaves out 43.
    const std::vector<int> spalte =
        vereint(unabhaengig, {43, 47, 48, 52, 53, 54, 56, 100, 101, 105, 106, 108, 109, 141, 142});
    // The rows refer to the sets themselves, and the expected lists have to be ascending, since
    // the comparison is by order as well.
    const std::pair<const zeichenmenge&, std::vector<int>> faelle[] = {
        {g_array_erlaubte_spaltenblock_kommandos, spalte},
        {g_array_erlaubte_tabellenblock_kommandos, vereint(spalte, {73, 87, 88, 89, 91, 92, 93}, {43})},
        {g_array_erlaubte_block_kommandos,
         vereint(spalte, {49, 51, 58, 72, 73, 74, 94, 95, 96, 97, 123, 125, 143, 144, 145})},
        {g_array_erlaubte_graphik_kommandos, vereint(unabhaengig, {47, 48, 51, 76, 77, 141, 142, 154})},
        {g_array_verbotene_aktive_graphikkommandos, {111, 115}},
        {g_array_verbotene_graphikkommandos, {78, 79, 80, 81}},
        {g_array_verbotene_kopftextkommandos, {44, 45,  60,  61,  65,  67,  68,  70,  71,  75,  96,  97, 98,
                                               99, 103, 110, 113, 116, 117, 118, 119, 120, 123, 124, 159}},
        {g_array_kommandos_nur_auf_bloecke, {43, 52, 53, 54, 56, 58, 87, 88, 123}},
        {g_array_kommandos_nur_auf_graphiken, {76, 77, 154}},
        {g_array_kommandos_nur_auf_bloecke_oder_graphiken, {51}},
        {g_array_kommandos_nur_auf_tabellen, {83, 84, 85, 86, 89, 91, 92, 93}},
        {g_array_wiederholbare_kommandos,
         {58, 72, 73, 74, 100, 101, 105, 106, 108, 109, 111, 112, 115, 129, 130, 143, 144, 145}},
        {g_array_rueckgaengige_kommandos,
         {47, 49, 58, 77, 100, 101, 104, 105, 106, 108, 109, 111, 112, 115, 141, 142, 143, 144, 145}},
        {g_array_bewegungskommandos_2, vereint(von_bis(3, 20), {44, 45, 46})},
        {g_array_blockerweiterungskommandos_2, von_bis(21, 42)},
    };
    int zeile = 0;
    for (const auto& [menge, erwartet] : faelle)
        EXPECT_EQ(mitglieder(menge), erwartet) << "row " << zeile++;
}

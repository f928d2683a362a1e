/*
 * Drives the formula editor with strings of keys and checks the formula that comes out. nach types
 * the keys into an empty formula through bediene, sends the result through its text form and the
 * layout, and prints it with kurz. Formulas are trees written in prefix order, where !. joins two
 * parts of a row and index 1 is the last element written.
 */
#include "formula/editor.h"

#include <gmock/gmock.h>
#include <random>

#include "base/font_numbers.h"
#include "formula/formula_layout.h"
#include "support/environment.h"

namespace {

constexpr std::size_t c_viel_platz = 10000;

// Letters are typed. < > move, { } extend the block, ^ is Home, # Backspace, ~ Delete, / a fraction;
// C, X, V and U copy, cut, paste and undo.
void bediene(FormelEditor& editor, std::string_view tasten) {
    for (const char taste : tasten)
        switch (taste) {
        case '<':
            editor.gehe(Leserichtung::links);
            break;
        case '>':
            editor.gehe(Leserichtung::rechts);
            break;
        case '{':
            editor.erweitere_block(Leserichtung::links);
            break;
        case '}':
            editor.erweitere_block(Leserichtung::rechts);
            break;
        case '^':
            editor.gehe_zum_rand(Leserichtung::links);
            break;
        case '#':
            editor.loesche_links();
            break;
        case '~':
            editor.loesche();
            break;
        case '/':
            editor.fuege_konstrukt_ein({"frc"});
            break;
        case 'C':
            editor.kopiere();
            break;
        case 'X':
            editor.schneide_aus();
            break;
        case 'V':
            editor.fuege_ein();
            break;
        case 'U':
            editor.Hole_zustand_zurueck();
            break;
        default:
            editor.tippe({&taste, 1}, 0, true);
        }
}

// Each element with its level: in a fraction, 2 is the numerator and 1 the denominator.
std::string kurz(const t_stack& formel) {
    std::string text;
    // Counting down gives the order of the text. Joining nodes are left out, and substr(2) drops
    // the style and font in front of a letter, so /Ta at level 0 prints as a0.
    for (int index = formel.count(); index >= 1; --index)
        if (const t_stack_entry& knoten = formel[index]; !knoten.ist(t_tokenart::verkettung))
            text += (knoten.ist(t_tokenart::zeichen) ? knoten.s.view().substr(2) : knoten.s.view()) +
                    str1(knoten.level) + " ";
    return text;
}

std::string nach(std::string_view tasten) {
    FormelEditor editor(".Yl@", 12, c_viel_platz);
    // The leading Backspace removes the l, so the keys meet an empty formula. A formula left empty
    // comes back as this same l, hence the l0 among the expected results.
    bediene(editor, "#" + tasten);
    t_stack formel = t_stack::aus_text(editor.ergebnis().text()).value();
    formel_layout(formel, 12);
    return kurz(formel);
}

TEST(FormulaEditor, TypesLettersItalicAndOperatorsInSymbol) {
    FormelEditor editor(".Yl@", 12, c_viel_platz);
    bediene(editor, "#a+b");
    EXPECT_EQ(editor.ergebnis().text(), "!.@/Ta@!.@.Y+@/Tb@");

    bediene(editor, "###");
    // The @ ends an element in the text form and cannot be kept as a character, so it turns into a
    // blank and one message appears.
    editor.tippe("aA@", c_symbol, true);
    editor.tippe("x", 0, false);
    EXPECT_EQ(editor.ergebnis().text(), "!.@/Ya@!.@.YA@!.@.Y @.Tx@");
    EXPECT_EQ(testboxen().hole().size(), 1);
}

TEST(FormulaEditor, EditsSequencesAndSlots) {
    // Nil is an empty slot, nil the end of a filled one. The slots of a fraction lie 2 and 1 above
    // its own level, so a fraction at level 2 has slots at 4 and 3. After / the cursor stands
    // behind the fraction, and << leads through the denominator into the numerator. A block ends
    // with its slot: in ab<}}} it covers just b, which x then replaces.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"", "l0 "},
        {"abc<<~", "a0 c0 "},
        {"/<<a>b", "frc0 a2 nil2 b1 nil1 "},
        {"/<<a<~~", "frc0 Nil2 Nil1 "},
        {"/<<a>#", "frc0 a2 nil2 Nil1 "},
        {"a/<<b>>#", "a0 "},
        {"/<<//", "frc0 frc2 Nil4 Nil3 frc2 Nil4 Nil3 nil2 Nil1 "},
        {"abcd^>}}x", "a0 x0 d0 "},
        {"abcd^}}}{~", "c0 d0 "},
        {"/<<ab<}}}xy", "frc0 a2 x2 y2 nil2 Nil1 "},
        {"a/b^}}}C>V", "a0 frc0 Nil2 Nil1 b0 a0 frc0 Nil2 Nil1 b0 "},
        {"ab/^}}X>V", "frc0 a2 b2 nil2 Nil1 "},
        {"ab^}}CV~", "l0 "},
    };
    for (const auto& [tasten, ergebnis] : faelle)
        EXPECT_EQ(nach(tasten), ergebnis) << tasten;
}

TEST(FormulaEditor, UndoTakesBackARunAndThenRedoesIt) {
    EXPECT_EQ(nach("ab<cdU"), "a0 b0 ");
    EXPECT_EQ(nach("ab<cdUU"), "a0 c0 d0 b0 ");
    EXPECT_EQ(nach("abc##U"), "a0 b0 c0 ");
    EXPECT_EQ(nach("ab^C>XUV"), "a0 a0 b0 ");
}

TEST(FormulaEditor, RestylesEverythingInsideTheBlock) {
    FormelEditor editor("!.@frc@a@Nil@/Tb@", 12, c_viel_platz);
    bediene(editor, "^}");
    // The block holds the fraction as one element, yet the letter inside it is reached and becomes
    // &T, while b outside keeps its style.
    editor.formatiere([](t_formelzeichen& zeichen) { zeichen.fett = true; });
    EXPECT_EQ(editor.ergebnis().text(), "!.@frc@&Ta@Nil@/Tb@");
}

TEST(FormulaEditor, TakesBackOnlyTheStepThatBreaksALimit) {
    // Eleven characters are just enough for !.@/Ta@/Tb@. With c the text would need 18, so that
    // step alone is taken back.
    FormelEditor knapp("/Ta@", 12, 11);
    bediene(knapp, "bc");
    EXPECT_EQ(knapp.ergebnis().text(), "!.@/Ta@/Tb@");
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre("Ein Absatz darf maximal\n10240 Zeichen enthalten."));

    FormelEditor breit("/Ta@", 72, c_viel_platz);
    bediene(breit, "mmmmmmmmmm");
    // Ten letters need nine joining nodes, so 19 elements mean that a and nine m remain and the
    // tenth m was refused.
    EXPECT_EQ(breit.ergebnis().count(), 19);
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(testing::HasSubstr("Formelausdehnung")));

    // At 99 points this formula is too large from the start, and still Backspace must work without
    // a message, leaving nine letters and eight joining nodes.
    FormelEditor zu_gross(breit.ergebnis().text(), 99, c_viel_platz);
    bediene(zu_gross, "#");
    EXPECT_EQ(zu_gross.ergebnis().count(), 17);
    EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
}

TEST(FormulaEditor, StaysWellFormedUnderRandomInput) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 zufall(1);
    FormelEditor editor("!.@!.@srn@a@b@c@LBA@Nil@d@", 8, 400);
    for (int schritt = 0; schritt < 4000; ++schritt) {
        constexpr std::string_view tasten = "ab<<<<>>{}}}^#~//VU";
        const int element = std::uniform_int_distribution(1, editor.formel().count())(zufall);
        if (schritt % 7 == 0 && !editor.formel()[element].ist(t_tokenart::verkettung))
            editor.erweitere_block_bis(element);
        else if (schritt % 97 == 0)
            editor.schneide_aus();
        else
            bediene(editor, tasten.substr(zufall() % tasten.size(), 1));
        ASSERT_TRUE(t_stack::aus_text(editor.ergebnis().text())) << schritt;
        ASSERT_EQ(editor.formel()[1].s, c_endmarke) << schritt;
        ASSERT_FALSE(editor.formel()[editor.cursor()].ist(t_tokenart::verkettung)) << schritt;
    }
}

}  // namespace

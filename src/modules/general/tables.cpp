/*
 * Holds the fixed tables of the general-variables editor, nearly all of them built at compile
 * time, and hands them out through a few spans and functions. kFields is the centre: the
 * catalogue, the rules, the load rows and the places are derived from it, while the load order,
 * legends, option groups and save rows are written beside it. Whatever depends on the languages is
 * generated from kLanguageTable. module() carries the catalogue, LoadVarGene fills a store through
 * it, and editor() gathers the tables into one descriptor. Keys and control names are the links
 * between the tables, so a renamed key or control must change everywhere it appears.
 */
#include "modules/general/tables.h"

#include "modules/general/catalog.h"

#include "core/fields.h"
#include "core/languages.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zarvel::general {
namespace {

// The language options: Option5(i) is the language of row i of the languages' table
// (core/languages.h), and everything the editor does with them is made from that table.
constexpr std::size_t kLanguageCount = std::size(kLanguageTable);
// kTab4Languages below names rows 0 to 3 outright, and the loops for the further languages start
// at row 4. With fewer than four rows those fixed indices would run past the table, so the build
// stops here with a readable message.
static_assert(kLanguageCount >= 4, "the editor's design has the options of French, English, German, Italian");

// The options' names, "Option5_0" onwards, kept here for the tables' views of them.
struct OptionName {
    // The prefix "Option5_" takes 8 of the 16 characters, which leaves 8 for the row number. No
    // terminating zero is needed, because the views are made from the text together with its size.
    char text[16]{};
    // Also the write position while the name is built: each character goes to text[size] and size
    // moves on by one.
    std::size_t size = 0;
};
// The names are built once, in an object with static storage, because a string_view owns no
// characters. The views made from it in the legends, groups, codes and save rows therefore stay
// valid for the whole run. Since this is a constant expression, a name too long for its buffer
// would fail to compile instead of overwriting memory.
constexpr auto kOptionNames = [] {
    std::array<OptionName, kLanguageCount> names{};
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        OptionName& name = names[i];
        // Going through a string_view leaves the literal's terminating zero out, so size is 8
        // after this loop and the digits follow the underscore directly.
        for (const char c : std::string_view("Option5_"))
            name.text[name.size++] = c;
        // The digits come out lowest first, so they are held here and then copied in reverse. For
        // i = 12 the buffer gets '2', then '1', and the name ends in "12".
        char digits[8]{};
        std::size_t count = 0;
        // The test count == 0 makes the body run once even for n = 0. Without it row 0 would be
        // named "Option5_" with no digit, and would not match the "Option5_0" spelled out in
        // kGroups.
        for (std::size_t n = i; count == 0 || n > 0; n /= 10)
            digits[count++] = static_cast<char>('0' + n % 10);
        // Reads the buffer from its last digit back to its first, which restores the usual order:
        // for 12 it appends '1', then '2', giving "Option5_12" with size 10.
        while (count > 0)
            name.text[name.size++] = digits[--count];
    }
    return names;
}();
// The one way from a row number to a control name. The legends, kLanguageOptions, kLanguage, kLang
// and kLanguageRows all call it with the same row number, which keeps the caption, the code and
// the saved line of a language on the same option.
constexpr std::string_view optionName(std::size_t index) {
    // The index must be below kLanguageCount, as the access itself is not checked at run time. The
    // callers here are evaluated at compile time, where an index out of range is a build error.
    return {kOptionNames[index].text, kOptionNames[index].size};
}

// Pairs an option with the legend number of its row, whatever that number is. Rows without a
// legend (captionLegend 0) must be filtered out by the caller, as kTab4MoreLanguages does.
constexpr LegendBinding languageLegend(std::size_t index) {
    return {optionName(index), kLanguageTable[index].captionLegend};
}

// Rows and tables joined into one, in the order given.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... parts) {
    // The result is created whole and filled afterwards, so T must be default-constructible. Its
    // length is the sum of the parts' lengths, and a part of length 0 is allowed, which matters
    // when no further language has a legend.
    std::array<T, (N + ...)> all{};
    // Where the next part begins. The fold below runs from left to right, and each step copies its
    // part before adding that part's length. With parts of 5, 1 and 6 rows the copies start at 0,
    // 5 and 6, and next ends at 12, the full length.
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += N), ...);
    return all;
}

// The position in this list is the tab number: the tab column of kFields uses it, and
// kTitleLegends, kSwitchTitleLegends and kTabs follow the same order. A tab added or moved must
// change in all of them, and in kSwitchOrder, or titles and captions land on the wrong page.
constexpr const char* kTitles[] = {
    ZARVEL_TR_NOOP("CGeneralForm", "Début"),  ZARVEL_TR_NOOP("CGeneralForm", "Style"),
    ZARVEL_TR_NOOP("CGeneralForm", "Texte/Niveau"), ZARVEL_TR_NOOP("CGeneralForm", "Bureau"),
    ZARVEL_TR_NOOP("CGeneralForm", "Divers"), ZARVEL_TR_NOOP("CGeneralForm", "Programmes")};
// Parallel to kTitles, one legend for each tab, so "Texte/Niveau" (tab 2) has 2001 and "Bureau"
// (tab 3) has 2002. These two are the entries that differ from the list used after a language
// switch.
constexpr int kTitleLegends[] = {737, 730, 2001, 2002, 740, 741};
// After a language switch tabs 2 and 3 take the titles 738 and 739.
constexpr int kSwitchTitleLegends[] = {737, 730, 738, 739, 740, 741};
// Names each of the six tabs once, by its index in kTitles. Tab 5, "Programmes", comes before tab
// 4, "Divers", so that "Divers" is the last one reached. This fits the rule in the form's header
// that "Divers" stays shown after a switch, and sorting the list would put "Programmes" last.
constexpr int kSwitchOrder[] = {0, 1, 2, 3, 5, 4};

// clang-format off
constexpr LegendBinding kTab0[] = {
    {"Frame7", 775}, {"Txt2", 780}, {"Txt1", 781}, {"Box2", 776}, {"Txt3", 777}, {"Txt4", 778},
    {"Txt4_1", 779}, {"Frame4", 532}, {"Frame5", 783}, {"Frame6", 782}, {"Frame9", 774},
};
// A legend may serve several controls, but each control needs its own row: 786 appears three
// times, for Label1, Label19 and Label2. A label that has no row here gets no legend from this
// table.
constexpr LegendBinding kTab1[] = {
    {"Box5", 788}, {"Label1", 786}, {"Label19", 786}, {"Check3", 789}, {"Frame2", 784},
    {"Label7", 787}, {"Label17", 785}, {"Label2", 786},
};
// The four Option4 rows give captions and nothing more; which value of x_chttt an option stands
// for is settled in kChttt. So legend 746 belongs to Option4_4, which is code 2, and legend 747 to
// Option4_5, which is code 1.
constexpr LegendBinding kTab2[] = {
    {"Box3", 738},      {"Txt5", 742},      {"Txt5_1", 743},    {"Txt6", 744},
    {"Box4", 745},      {"Option4_5", 747}, {"Option4_6", 748}, {"Option4_4", 746},
    {"Option4_3", 362}, {"Frame3", 1999},   {"Label25", 785},   {"Label24", 785},
    {"Label23", 2005},  {"Label26", 294},   {"Label27", 2003},  {"Label28", 2004},
};
// The same numbers stand in the legend column of the office fields in kFields, for example 750 for
// both Label3 and x_adresse_bureau. The town, x_lieu_bureau, has no label of its own in this table
// and uses 749, the legend of the frame. When a legend changes here, its field row has to change
// with it.
constexpr LegendBinding kTab3[] = {
    {"Frame1", 749}, {"Etiquette1", 635}, {"Label3", 750}, {"Label4", 751}, {"Label5", 752}, {"Label8", 753},
};
// The language options in the design's order of the four first; the options after them
// follow in the table's order.
constexpr LegendBinding kTab4Languages[] = {
    {"Frame8", 757},  languageLegend(0), languageLegend(2), languageLegend(1), languageLegend(3),
};
// (A language whose caption has no legend keeps its design caption.)
constexpr std::size_t kMoreLanguageLegends = [] {
    // Counted in a pass of its own because the length of a std::array must be known before the
    // array can be declared.
    std::size_t count = 0;
    // Starts at 4 because rows 0 to 3 are already bound in kTab4Languages; starting lower would
    // bind those options twice. The condition must stay the same as in kTab4MoreLanguages. If this
    // one counted more rows, blank bindings would be left at the end, and if it counted fewer, the
    // filling loop would run past the array and the build would fail.
    for (std::size_t i = 4; i < kLanguageCount; ++i)
        count += kLanguageTable[i].captionLegend != 0 ? 1 : 0;
    return count;
}();
// The options from row 4 onwards that have a legend, kept in table order. The array is empty when
// the table has just four languages or when none of the further ones has a legend, and joined()
// accepts that.
constexpr auto kTab4MoreLanguages = [] {
    std::array<LegendBinding, kMoreLanguageLegends> more{};
    // Counts the rows kept, separately from i, so that a skipped language leaves no gap. If row 4
    // has no legend and row 5 has one, Option5_5 goes to position 0.
    std::size_t next = 0;
    for (std::size_t i = 4; i < kLanguageCount; ++i)
        if (kLanguageTable[i].captionLegend != 0)
            more[next++] = languageLegend(i);
    return more;
}();
// Check1 and Check2 carry their captions themselves, so their legends 754 and 762 match those of
// affilogoQLT and AffiProfil in kFields. In the same way Label15 and Frame11 share 764 and 763
// with the two ends of the bar-number range.
constexpr LegendBinding kTab4Others[] = {
    {"Frame11", 763}, {"Label15", 764},   {"Label18", 766},
    {"Label16", 765}, {"Check1", 754},    {"Check2", 762},
};
// to_array turns the plain arrays into std::array, from which joined() can deduce the element type
// and the lengths. The result holds 5 rows for the frame and the first four languages, then the
// further languages, then 6 rows for the rest of the page. With one further language that has a
// legend this makes 12 rows.
constexpr auto kTab4 = joined(std::to_array(kTab4Languages), kTab4MoreLanguages, std::to_array(kTab4Others));
// All six path fields in kFields use the frame's legend, 767, and not that of their button. That
// is why their rows there are wrapped in named(), with a fuller caption that tells one program
// from another.
constexpr LegendBinding kTab5[] = {
    {"Frame10", 767}, {"Command1", 768}, {"Command2", 769}, {"Command3", 770},
    {"Command4", 771}, {"Command6", 773}, {"Command5", 772},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3, kTab4, kTab5};

// Captions that belong to no tab. The last row uses the name of the form itself, the same
// "CGeneralForm" that editor() gives as formName, so that the window has a legend too.
constexpr LegendBinding kCaptions[] = {
    {"Command7", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"CGeneralForm", 715}};

// clang-format off
constexpr auto kLanguageOptions = [] {
    // Entry i describes Option5_i, so a position in this array, an option's number and a row of
    // kLanguageTable are the same thing. languageCode() and the users of kLanguages depend on
    // that, so the array must not be sorted or filtered. A language without a legend is still
    // listed, with captionLegend 0.
    std::array<LanguageOption, kLanguageCount> options{};
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        options[i] = {optionName(i), kLanguageTable[i].code, kLanguageTable[i].captionLegend,
                      kLanguageTable[i].caption};
    return options;
}();

// Each row joins a button to the box that holds its path. The numbers in the names run in step up
// to Command5 and Text15, then Command6 goes with Text18, because Text16 and Text17 hold the
// bar-number range. The box is the link to the variable: Command6 leads to Text18 and so to
// Path_Win6.
constexpr PathChooser kChoosers[] = {
    {"Command1", 792, "Text11"},
    {"Command2", 793, "Text12"},
    {"Command3", 794, "Text13"},
    {"Command4", 795, "Text14"},
    {"Command5", 796, "Text15"},
    {"Command6", 798, "Text18"},
};

// Here the number after the underscore equals the stored code, as kObjectUnit spells out. The
// array has a name of its own because kGroups refers to it and needs it to outlive the
// initialiser.
constexpr std::string_view kObjectUnits[] = {"Option1_0", "Option1_1", "Option1_2"};
constexpr std::string_view kPaperUnits[]  = {"Option2_0", "Option2_1", "Option2_2"};
// Listed by control name, not by code: the second entry, Option4_4, stands for code 2 and the
// third, Option4_5, for code 1. Take the code from kChttt, never from the position in this list.
constexpr std::string_view kTextCommand[] = {"Option4_3", "Option4_4", "Option4_5", "Option4_6"};
// kOptionNames holds characters with their sizes, whereas a group refers to a list of string_view.
// This array provides that list, with the language options in table order.
constexpr auto kLanguage = [] {
    std::array<std::string_view, kLanguageCount> members{};
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        members[i] = optionName(i);
    return members;
}();
// Each row collects the options that exclude one another. The last two rows also name one member:
// Option4_4 carries code 2, the default of x_chttt, and Option5_0 is row 0, the language that
// languageCode() falls back to. The two unit groups name none. An option added to a design must be
// added to its member list as well as to its codes and save rows.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kObjectUnits},
    {ControlKind::Option, kPaperUnits},
    {ControlKind::Option, kTextCommand, "Option4_4"},
    {ControlKind::Option, kLanguage,    "Option5_0"},
};

// Links the value read to the option that shows it. The save rows hold the other direction:
// Option1_1 writes x_def_ounit as 1, which their text gives as cm. Both sides must agree, or a
// file that is loaded and saved unchanged would come back with another unit. The default of
// x_def_ounit is 1, so it is Option1_1.
constexpr OptionCode kObjectUnit[] = {{"0", "Option1_0"}, {"1", "Option1_1"}, {"2", "Option1_2"}};
// Same codes as for the object unit, but the default of x_def_punit is 0, which selects Option2_0,
// mm in the save rows.
constexpr OptionCode kPaperUnit[]  = {{"0", "Option2_0"}, {"1", "Option2_1"}, {"2", "Option2_2"}};
// Codes and option numbers do not run in step: 1 is Option4_5 and 2 is Option4_4. The save rows
// cross them in the same way. A stored 2 selects Option4_4 and is written back as "(setq x_chttt
// 2)". Putting the pairs in option order would swap the single-line and the dynamic text commands.
constexpr OptionCode kChttt[]      = {{"0", "Option4_3"}, {"1", "Option4_5"}, {"2", "Option4_4"}, {"3", "Option4_6"}};
// x_lang is stored as the code of a language and not as a row number, so a row added to or moved
// in kLanguageTable does not change what an existing value means. The codes are text, and x_lang
// is therefore loaded with Compare::Text where the other option groups use Compare::Number.
constexpr auto kLang = [] {
    std::array<OptionCode, kLanguageCount> codes{};
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        codes[i] = {kLanguageTable[i].code, optionName(i)};
    return codes;
}();

// The fields, in the order the module reads its keys from var.ini (Path_Win6 before
// Path_Win5). The load runs in the order of kLoadOrder. A caption of codes (GC1, 1:10) is
// the same in every language: it is not for translation.
using R = FieldRule;
// Stands in the field rows that fill the columns after the load rule. Those columns are
// positional, so a row that needs a later one, such as the partner box or the last default, has to
// give the ones before it too.
constexpr auto F = FieldKind::Field;
// The last column of the font rows. It is separate from the default column and may differ from it:
// the fonts have ROMANS as default and ARIAL here, cadre_layer has CADRE1 and CADRE, and
// x_val_fin_new_barre has 99 and 0.
constexpr DefaultValue kArial = textDefault("ARIAL");
// One row for each variable; the order is that of the catalogue. A new key also needs a place in
// kLoadOrder and a save row, since neither is derived from here. Rows marked kNotShown, such as
// x_ht_gcc, belong to no tab but are still loaded and saved through their boxes. A row whose value
// is chosen among options names the frame as its control and finds the option by load::choose.
// named() adds a fuller caption where several rows share one, as the six "Paramètres niveaux" do.
constexpr FieldRow kFields[] = {
//  key                     default                                                                 control   tab        legend caption                                                                                       rule             load
    {"osmocfg1",            numberDefault(0),                                                       "Text27", kNotShown, 0,    "",                                                                                           R::None,         load::text()},
    {"osmocfg2",            numberDefault(0),                                                       "Text28", kNotShown, 0,    "",                                                                                           R::None,         load::text()},
    // The user frame.
    named({"cadre_usery",         numberDefault(860),                                                     "Val0",   0,         775,  ZARVEL_TR_NOOP("CGeneralForm", "Cadre"),                                                      R::Number,       load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Largeur du cadre [mm]")),
    named({"cadre_userx",         numberDefault(1600),                                                    "Val1",   0,         775,  ZARVEL_TR_NOOP("CGeneralForm", "Cadre"),                                                      R::Number,       load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Longueur du cadre [mm]")),
    {"cadre_couleur",       numberDefault(2),                                                       "Val2",   0,         777,  ZARVEL_TR_NOOP("CGeneralForm", "Couleur (no)"),                                               R::ColourIndex,  load::text()},
    {"cadre_decal",         numberDefault(5),                                                       "Val3",   0,         778,  ZARVEL_TR_NOOP("CGeneralForm", "Décalage"),                                                   R::Number,       load::text()},
    {"cadre_layer",         textDefault("CADRE1"),                                                  "Val4",   0,         780,  ZARVEL_TR_NOOP("CGeneralForm", "Nom du calque"),                                              R::EmptyText,    load::text(), F, {}, "6", 0, "", textDefault("CADRE")},
    // Units and text styles.
    {"x_def_ounit",         numberDefault(1),                                                       "Frame5", 0,         783,  ZARVEL_TR_NOOP("CGeneralForm", "Unité dans l'espace objet"),                                  R::None,         load::choose(Compare::Number, kObjectUnit)},
    {"x_def_punit",         numberDefault(0),                                                       "Frame6", 0,         782,  ZARVEL_TR_NOOP("CGeneralForm", "Unité dans l'espace papier"),                                 R::None,         load::choose(Compare::Number, kPaperUnit)},
    {"x_incli",             numberDefault(0),                                                       "Val5",   2,         742,  ZARVEL_TR_NOOP("CGeneralForm", "Inclinaison"),                                                R::SignedNumber, load::text()},
    {"x_compress",          numberDefault(0.7),                                                     "Val6",   2,         744,  ZARVEL_TR_NOOP("CGeneralForm", "Compression"),                                                R::Number,       load::text()},
    {"x_ht_gc1",            numberDefault(1.5),                                                     "Val7",   1,         0,    "GC1",                                                                                        R::Number,       load::text()},
    {"x_ht_gc2",            numberDefault(2.5),                                                     "Val8",   1,         0,    "GC2",                                                                                        R::Number,       load::text()},
    {"x_ht_gc3",            numberDefault(3.5),                                                     "Val9",   1,         0,    "GC3",                                                                                        R::Number,       load::text()},
    {"x_ht_gc4",            numberDefault(4),                                                       "Val10",  1,         0,    "GC4",                                                                                        R::Number,       load::text()},
    {"x_ht_gc5",            numberDefault(5),                                                       "Val11",  1,         0,    "GC5",                                                                                        R::Number,       load::text()},
    {"x_ht_gc7",            numberDefault(7),                                                       "Val12",  1,         0,    "GC7",                                                                                        R::Number,       load::text()},
    {"x_ht_gc10",           numberDefault(10),                                                      "Val13",  1,         0,    "GC10",                                                                                       R::Number,       load::text()},
    {"x_ht_gc15",           numberDefault(15),                                                      "Val14",  1,         0,    "GC15",                                                                                       R::Number,       load::text()},
    {"x_ht_gcc",            numberDefault(3.5),                                                     "Text4",  kNotShown, 0,    "",                                                                                           R::Number,       load::text()},
    {"x_color_gcc",         numberDefault(4),                                                       "Text19", kNotShown, 0,    "",                                                                                           R::ColourIndex,  load::text()},
    {"x_chtlay",            numberDefault(0),                                                       "Check3", 1,         789,  ZARVEL_TR_NOOP("CGeneralForm", "Ecrire dans le layer courant"),                               R::None,         load::checkNumber()},
    // Level symbols.
    named({"color_niv_tr_pl1",    numberDefault(3),                                                       "Text29", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur du rond, niveau en plan")),
    named({"color_niv_tr_cp1",    numberDefault(2),                                                       "Text30", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur du triangle plein, niveau en coupe")),
    named({"color_niv_tr_cp2",    numberDefault(2),                                                       "Text31", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur du triangle vide, niveau en coupe")),
    named({"color_niv_tr_pl2",    numberDefault(3),                                                       "Text33", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur de la croix, niveau en plan")),
    named({"color_niv_tr_el1",    numberDefault(3),                                                       "Text35", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur de la marque pleine, niveau en élévation")),
    named({"color_niv_tr_el2",    numberDefault(3),                                                       "Text34", 2,         1999, ZARVEL_TR_NOOP("CGeneralForm", "Paramètres niveaux"),                                         R::ColourIndex,  load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Couleur de la marque vide, niveau en élévation")),
    {"X_style_niv",         textDefault("ARIAL"),                                                   "Text32", 2,         2005, ZARVEL_TR_NOOP("CGeneralForm", "Police style GCNiv"),                                         R::EmptyText,    load::text()},
    {"color_niv_txt",       numberDefault(6),                                                       "Text36", 2,         785,  ZARVEL_TR_NOOP("CGeneralForm", "Couleur"),                                                    R::ColourIndex,  load::text()},
    {"x_ht_niv",            numberDefault(3),                                                       "Text37", 2,         294,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur"),                                                    R::Number,       load::text()},
    {"color_niv_att",       numberDefault(7),                                                       "Text39", 2,         2004, ZARVEL_TR_NOOP("CGeneralForm", "Couleur attache"),                                            R::ColourIndex,  load::text()},
    {"fact_niv_ins",        numberDefault(1),                                                       "Text38", 2,         2003, ZARVEL_TR_NOOP("CGeneralForm", "Facteur d'insertion symbole"),                                R::Number,       load::text()},
    // Office identity.
    {"x_nom_bureau",        textDefault("Nom du bureau"),                                           "Val15",  3,         635,  ZARVEL_TR_NOOP("CGeneralForm", "Nom"),                                                        R::EmptyText,    load::text()},
    {"x_adresse_bureau",    textDefault("Adresse du bureau"),                                       "Val16",  3,         750,  ZARVEL_TR_NOOP("CGeneralForm", "Adresse"),                                                    R::EmptyText,    load::text()},
    named({"x_code_bureau",       textDefault("N postal"),                                                "Val17",  3,         751,  ZARVEL_TR_NOOP("CGeneralForm", "Localité"),                                                   R::EmptyText,    load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Localité - N postal")),
    named({"x_lieu_bureau",       textDefault("Ville"),                                                   "Val18",  3,         749,  ZARVEL_TR_NOOP("CGeneralForm", "Nom du bureau"),                                              R::EmptyText,    load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Localité - Ville")),
    {"x_tel_bureau",        textDefault("No de téléphone"),                                         "Val19",  3,         752,  ZARVEL_TR_NOOP("CGeneralForm", "Téléphone"),                                                  R::EmptyText,    load::text()},
    {"x_fax_bureau",        textDefault("No de fax"),                                               "Val20",  3,         753,  ZARVEL_TR_NOOP("CGeneralForm", "Fax"),                                                        R::EmptyText,    load::text()},
    // Fonts of the text styles (their boxes fall back to ARIAL).
    named({"x_style_txt1",        textDefault("ROMANS"),                                                  "Text1",  1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC1 - Type de police")),
    named({"x_style_txt2",        textDefault("ROMANS"),                                                  "Text20", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC2 - Type de police")),
    named({"x_style_txt3",        textDefault("ROMANS"),                                                  "Text21", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC3 - Type de police")),
    named({"x_style_txt4",        textDefault("ROMANS"),                                                  "Text22", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC4 - Type de police")),
    named({"x_style_txt5",        textDefault("ROMANS"),                                                  "Text23", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC5 - Type de police")),
    named({"x_style_txt7",        textDefault("ROMANS"),                                                  "Text24", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC7 - Type de police")),
    named({"x_style_txt10",       textDefault("ROMANS"),                                                  "Text25", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC10 - Type de police")),
    named({"x_style_txt15",       textDefault("ROMANS"),                                                  "Text26", 1,         788,  ZARVEL_TR_NOOP("CGeneralForm", "Hauteur des styles (mm papier)"),                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial}, ZARVEL_TR_NOOP("CGeneralForm", "GC15 - Type de police")),
    {"x_style_cot",         textDefault("ROMANS"),                                                  "Text2",  1,         786,  ZARVEL_TR_NOOP("CGeneralForm", "Type de police"),                                             R::EmptyText,    load::text(), F, {}, "6", 0, "", kArial},
    // Range searched for free bar-mark numbers (both boxes fall back to 0).
    {"x_val_deb_new_barre", textDefault("0"),                                                       "Text16", 4,         764,  ZARVEL_TR_NOOP("CGeneralForm", "Recherche du premier numéro de position libre entre"),        R::RangeLower,   load::text(), F, "Text17"},
    named({"x_val_fin_new_barre", textDefault("99"),                                                      "Text17", 4,         763,  ZARVEL_TR_NOOP("CGeneralForm", "Stockage des positions personnalisées"),                      R::RangeUpper,   load::text(), F, "Text16", "6", 0, "", textDefault("0")}, ZARVEL_TR_NOOP("CGeneralForm", "Stockage des positions personnalisées - Dernier numéro")),
    {"x_chttt",             numberDefault(2),                                                       "Box4",   2,         745,  ZARVEL_TR_NOOP("CGeneralForm", "Texte après l'appel du style"),                               R::None,         load::choose(Compare::Number, kChttt)},
    {"x_lang",              textDefault("FRA"),                                                     "Frame8", 4,         757,  ZARVEL_TR_NOOP("CGeneralForm", "Langues"),                                                    R::None,         load::choose(Compare::Text, kLang)},
    {"affilogoQLT",         numberDefault(1),                                                       "Check1", 4,         754,  ZARVEL_TR_NOOP("CGeneralForm", "Affichage des slides lors du chargement des modules ZARVEL"), R::None,         load::checkNumber()},
    {"AffiProfil",          numberDefault(1),                                                       "Check2", 4,         762,  ZARVEL_TR_NOOP("CGeneralForm", "Affichage du profil utilisateur du dessin"),                  R::None,         load::checkNumber()},
    // Default colours per zoom multiplier.
    {"x_color_zm10",        numberDefault(1),                                                       "Text5",  0,         0,    "1:10",                                                                                       R::Colour,       load::text()},
    {"x_color_zm20",        numberDefault(2),                                                       "Text6",  0,         0,    "1:20",                                                                                       R::Colour,       load::text()},
    {"x_color_zm50",        numberDefault(3),                                                       "Text7",  0,         0,    "1:50",                                                                                       R::Colour,       load::text()},
    {"x_color_zm100",       numberDefault(4),                                                       "Text8",  0,         0,    "1:100",                                                                                      R::Colour,       load::text()},
    {"x_color_zm200",       numberDefault(5),                                                       "Text9",  0,         0,    "1:200",                                                                                      R::Colour,       load::text()},
    {"x_color_zm500",       numberDefault(6),                                                       "Text10", 0,         0,    "1:500",                                                                                      R::Colour,       load::text()},
    // External programs (Path_Win6 is read before Path_Win5).
    named({"Path_Win1",           textDefault("C:\\WINNT\\EXPLORER.EXE"),                                 "Text11", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Explorer")),
    named({"Path_Win2",           textDefault("C:\\WINNT\\SYSTEM32\\CALC.EXE"),                           "Text12", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Calculatrice")),
    named({"Path_Win3",           textDefault("C:\\PROGRAM FILES\\WINDOWS NT\\ACCESSOIRES\\WORDPAD.EXE"), "Text13", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Editeur WordPad")),
    named({"Path_Win4",           textDefault("C:\\WINNT\\NOTEPAD.EXE"),                                  "Text14", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Bloc-Notes")),
    named({"Path_Win6",           textDefault("C:\\PROGRAM FILES\\ADOBE\\ACROBAT\\READER.EXE"),           "Text18", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Acrobat Reader")),
    named({"Path_Win5",           noDefault(),                                                            "Text15", 5,         767,  ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes"),                                 R::None,         load::text()}, ZARVEL_TR_NOOP("CGeneralForm", "Emplacement des programmes - Personnel")),
};
// Holds the same 66 keys as kFields, each once and in the same spelling, capitals included
// ("X_style_niv", "AffiProfil"). The order is different: the rows loaded as text come first, and
// the option groups and check boxes come last. A few neighbours are exchanged as well, for example
// color_niv_tr_el2 before color_niv_tr_el1. A key added to kFields has to be entered here by hand.
constexpr std::string_view kLoadOrder[] = {
    "cadre_usery", "cadre_userx", "cadre_couleur", "cadre_decal", "cadre_layer", "x_incli", "x_compress",
    "color_niv_tr_pl1", "color_niv_tr_cp1", "color_niv_tr_cp2", "color_niv_tr_pl2", "color_niv_tr_el2",
    "color_niv_tr_el1", "X_style_niv", "color_niv_txt", "x_ht_niv", "color_niv_att", "fact_niv_ins",
    "x_ht_gc1", "x_ht_gc2", "x_ht_gc3", "x_ht_gc4", "x_ht_gc5", "x_ht_gc7", "x_ht_gc10", "x_ht_gc15",
    "x_nom_bureau", "x_adresse_bureau", "x_code_bureau", "x_lieu_bureau", "x_tel_bureau", "x_fax_bureau",
    "x_style_txt1", "x_style_txt2", "x_style_txt3", "x_style_txt4", "x_style_txt5", "x_style_txt7",
    "x_style_txt10", "x_style_txt15", "osmocfg1", "osmocfg2", "x_style_cot", "x_val_deb_new_barre",
    "x_val_fin_new_barre", "x_ht_gcc", "x_color_gcc", "x_color_zm10", "x_color_zm20", "x_color_zm50",
    "x_color_zm100", "x_color_zm200", "x_color_zm500", "Path_Win1", "Path_Win2", "Path_Win3", "Path_Win4",
    "Path_Win6", "Path_Win5", "x_def_ounit", "x_def_punit", "x_chttt", "x_lang", "affilogoQLT", "AffiProfil",
    "x_chtlay",
};

// This table and the next three are made from kFields in two steps: a count is computed first and
// given as a template argument, because the length of the array is part of its type. A changed
// field row therefore reaches them with the next build, without further editing.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// Takes the load rule of each field from kFields and the sequence from kLoadOrder, with the key as
// the link between the two. This is the one derived table that does not simply keep the order of
// the field rows.
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

using K = LineKind;
// Keys written in another letter case than they are read take their written spelling.
constexpr SaveRow kRowsBeforeLanguage[] = {
    {"",          K::Composed, "(setq cadre_usery ",         "Val0",   ") ;Largeur du cadre users",                                   "cadre_usery"},
    {"",          K::Composed, "(setq cadre_userx ",         "Val1",   ") ;Longueur du cadre users",                                  "cadre_userx"},
    {"",          K::Composed, "(setq cadre_couleur ",       "Val2",   ") ;Couleur du double cadre",                                  "cadre_couleur"},
    {"",          K::Composed, "(setq cadre_decal ",         "Val3",   ") ;Decalage en mm du double cadre",                           "cadre_decal"},
    {"",          K::Quoted,   "(setq cadre_layer ",         "Val4",   ") ;Nom du plan pour le cadre",                                "cadre_layer"},
    {"Option1_0", K::Fixed,    "(setq x_def_ounit 0) ;L'unité par défaut de l'espace objet est le mm",  {}, {},                 "x_def_ounit", "0"},
    {"Option1_1", K::Fixed,    "(setq x_def_ounit 1) ;L'unité par défaut de l'espace objet est le cm",  {}, {},                 "x_def_ounit", "1"},
    {"Option1_2", K::Fixed,    "(setq x_def_ounit 2) ;L'unité par défaut de l'espace objet est le m",   {}, {},                 "x_def_ounit", "2"},
    {"Option2_0", K::Fixed,    "(setq x_def_punit 0) ;L'unité par défaut de l'espace papier est le mm", {}, {},                 "x_def_punit", "0"},
    {"Option2_1", K::Fixed,    "(setq x_def_punit 1) ;L'unité par défaut de l'espace papier est le cm", {}, {},                 "x_def_punit", "1"},
    {"Option2_2", K::Fixed,    "(setq x_def_punit 2) ;L'unité par défaut de l'espace papier est le m",  {}, {},                 "x_def_punit", "2"},
    {"",          K::Composed, "(setq x_incli ",             "Val5",   ") ;Degrés d'inclinaison des styles",                          "x_incli"},
    {"",          K::Composed, "(setq x_compress ",          "Val6",   ") ;Compression des styles de texte",                          "x_compress"},
    {"",          K::Composed, "(setq x_ht_gc1 ",            "Val7",   ") ;Hauteur du style GC1",                                     "x_ht_gc1"},
    {"",          K::Composed, "(setq x_ht_gc2 ",            "Val8",   ") ;Hauteur du style GC2",                                     "x_ht_gc2"},
    {"",          K::Composed, "(setq x_ht_gc3 ",            "Val9",   ") ;Hauteur du style GC3",                                     "x_ht_gc3"},
    {"",          K::Composed, "(setq x_ht_gc4 ",            "Val10",  ") ;Hauteur du style GC4",                                     "x_ht_gc4"},
    {"",          K::Composed, "(setq x_ht_gc5 ",            "Val11",  ") ;Hauteur du style GC5",                                     "x_ht_gc5"},
    {"",          K::Composed, "(setq x_ht_gc7 ",            "Val12",  ") ;Hauteur du style GC7",                                     "x_ht_gc7"},
    {"",          K::Composed, "(setq x_ht_gc10 ",           "Val13",  ") ;Hauteur du style GC10",                                    "x_ht_gc10"},
    {"",          K::Composed, "(setq x_ht_gc15 ",           "Val14",  ") ;Hauteur du style GC15",                                    "x_ht_gc15"},
    {"",          K::Composed, "(setq x_ht_gcc ",            "Text4",  ") ;Hauteur du style GCC",                                     "x_ht_gcc"},
    {"",          K::Composed, "(setq x_color_gcc ",         "Text19", ") ;Couleur du style GCC",                                     "x_color_gcc"},
    {"",          K::Quoted,   "(setq x_nom_bureau ",        "Val15",  ") ;Nom de votre bureau",                                      "x_nom_bureau"},
    {"",          K::Quoted,   "(setq x_adresse_bureau ",    "Val16",  ") ;Adresse de votre bureau",                                  "x_adresse_bureau"},
    {"",          K::Quoted,   "(setq x_code_bureau ",       "Val17",  ") ;No postal de votre bureau",                                "x_code_bureau"},
    {"",          K::Quoted,   "(setq x_lieu_bureau ",       "Val18",  ") ;Nom de la ville pour votre bureau",                        "x_lieu_bureau"},
    {"",          K::Quoted,   "(setq x_tel_bureau ",        "Val19",  ") ;No de tél de votre bureau",                                "x_tel_bureau"},
    {"",          K::Quoted,   "(setq x_fax_bureau ",        "Val20",  ") ;No de fax de votre bureau",                                "x_fax_bureau"},
    {"",          K::Quoted,   "(setq x_style_txt1 ",        "Text1",  ") ;Polices pour le style gc1",                                "x_style_txt1"},
    {"",          K::Quoted,   "(setq x_style_txt2 ",        "Text20", ") ;Polices pour le style gc2",                                "x_style_txt2"},
    {"",          K::Quoted,   "(setq x_style_txt3 ",        "Text21", ") ;Polices pour le style gc3",                                "x_style_txt3"},
    {"",          K::Quoted,   "(setq x_style_txt4 ",        "Text22", ") ;Polices pour le style gc4",                                "x_style_txt4"},
    {"",          K::Quoted,   "(setq x_style_txt5 ",        "Text23", ") ;Polices pour le style gc5",                                "x_style_txt5"},
    {"",          K::Quoted,   "(setq x_style_txt7 ",        "Text24", ") ;Polices pour le style gc7",                                "x_style_txt7"},
    {"",          K::Quoted,   "(setq x_style_txt10 ",       "Text25", ") ;Polices pour le style gc10",                               "x_style_txt10"},
    {"",          K::Quoted,   "(setq x_style_txt15 ",       "Text26", ") ;Polices pour le style gc15",                               "x_style_txt15"},
    {"",          K::Composed, "(setq osmocfg1 ",            "Text27", ") ;Valeur de sauvegarde pour cfg accorchobj 1",               "osmocfg1"},
    {"",          K::Composed, "(setq osmocfg2 ",            "Text28", ") ;Valeur de sauvegarde pour cfg accorchobj 2",               "osmocfg2"},
    {"",          K::Quoted,   "(setq x_style_cot ",         "Text2",  ") ;Polices pour le style cote",                               "x_style_cot"},
    {"",          K::Composed, "(setq x_val_deb_new_barre ", "Text16", ") ;No de base pour la recherche des positions libre d'armature", "x_val_deb_new_barre"},
    {"",          K::Composed, "(setq x_val_fin_new_barre ", "Text17", ") ;No de fin pour la recherche des positions libre d'armature",  "x_val_fin_new_barre"},
    {"",          K::Composed, "(setq x_color_zm10 ",        "Text5",  ") ;Couleur par défaut Zmult 1:10",                            "x_color_zm10"},
    {"",          K::Composed, "(setq x_color_zm20 ",        "Text6",  ") ;Couleur par défaut Zmult 1:20",                            "x_color_zm20"},
    {"",          K::Composed, "(setq x_color_zm50 ",        "Text7",  ") ;Couleur par défaut Zmult 1:50",                            "x_color_zm50"},
    {"",          K::Composed, "(setq x_color_zm100 ",       "Text8",  ") ;Couleur par défaut Zmult 1:100",                           "x_color_zm100"},
    {"",          K::Composed, "(setq x_color_zm200 ",       "Text9",  ") ;Couleur par défaut Zmult 1:200",                           "x_color_zm200"},
    {"",          K::Composed, "(setq x_color_zm500 ",       "Text10", ") ;Couleur par défaut Zmult 1:500",                           "x_color_zm500"},
    {"Option4_3", K::Fixed,    "(setq x_chttt 0) ;Commande Autocad aprés choix du style - Aucune",               {}, {},            "x_chttt", "0"},
    {"Option4_5", K::Fixed,    "(setq x_chttt 1) ;Commande Autocad aprés choix du style - Texte sur une ligne",  {}, {},            "x_chttt", "1"},
    {"Option4_4", K::Fixed,    "(setq x_chttt 2) ;Commande Autocad aprés choix du style - Texte dynamique",      {}, {},            "x_chttt", "2"},
    {"Option4_6", K::Fixed,    "(setq x_chttt 3) ;Commande Autocad aprés choix du style - Texte paragraphe",     {}, {},            "x_chttt", "3"},
    {"",          K::Quoted,   "(setq color_niv_tr_pl1 ",    "Text29", ") ;Couleur du rond pour niveau en plan",                      "color_niv_tr_pl1"},
    {"",          K::Quoted,   "(setq color_niv_tr_cp1 ",    "Text30", ") ;Couleur du triangle plein pour niveau en coupe",           "color_niv_tr_cp1"},
    {"",          K::Quoted,   "(setq color_niv_tr_cp2 ",    "Text31", ") ;Couleur du triangle vide pour niveau en coupe",            "color_niv_tr_cp2"},
    {"",          K::Quoted,   "(setq color_niv_tr_pl2 ",    "Text33", ") ;Couleur de la croix pour niveau en plan",                  "color_niv_tr_pl2"},
    {"",          K::Quoted,   "(setq color_niv_tr_el1 ",    "Text35", ") ;Couleur de la marque pleine pour niveau en elev",          "color_niv_tr_el1"},
    {"",          K::Quoted,   "(setq color_niv_tr_el2 ",    "Text34", ") ;Couleur de la marque vide pour niveau en elev",            "color_niv_tr_el2"},
    {"",          K::Quoted,   "(setq X_style_niv ",         "Text32", ") ;Style de text pour le style GCNiv",                        "X_style_niv"},
    {"",          K::Quoted,   "(setq color_niv_txt ",       "Text36", ")  ;Couleur du texte pour niveau",                            "color_niv_txt"},
    {"",          K::Composed, "(setq x_ht_niv ",            "Text37", ") ;Hauteur du text pour le style GCNiv",                      "x_ht_niv"},
    {"",          K::Quoted,   "(setq color_niv_att ",       "Text39", ")  ;Couleur de l'attache",                                    "color_niv_att"},
    {"",          K::Composed, "(setq fact_niv_ins ",        "Text38", ")   ;Facteur insertion symbole niveau",                       "fact_niv_ins"},
};
// Then the language's line: the chosen option's code and its comment (core/languages.h).
constexpr auto kLanguageRows = [] {
    // One row for each language, all for the key x_lang. As the options form one group, the row of
    // the selected option is the one that applies, just as with the unit rows, where several rows
    // share a key and differ in their option.
    std::array<SaveRow, kLanguageCount> rows{};
    // The column that names a box in the other quoted rows is empty here, because the value is not
    // typed by the user: it is the language's code, given in the last column. For a code of FRA
    // the row stands for x_lang with the text "FRA", followed by the comment of that language. The
    // option and the code come from the same row i, as in kLang, so that loading and saving agree.
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        rows[i] = {optionName(i), K::Quoted, "(setq x_lang ", {}, kLanguageTable[i].lispComment, "x_lang",
                   kLanguageTable[i].code};
    return rows;
}();
// Each check box has two rows, one for its name and one for its name with "!", so a line exists
// for either state. Checked Check1 gives affilogoQLT 1 and unchecked gives 0; leaving out the
// second row would lose the 0. writtenKey() marks keys whose spelling differs between reading and
// writing: AffiProfil is written as affiprofil. Backslashes are doubled because Lisp reads a
// single one in a string as an escape, so C:\WINNT becomes "C:\\WINNT" in the line.
constexpr SaveRow kRowsAfterLanguage[] = {
    {"Check1",    K::Fixed,    "(setq affilogoQLT 1) ;Affichage du logo zarvel lors du chagement des modules - Actif",   {}, {},    "affilogoQLT", "1"},
    {"!Check1",   K::Fixed,    "(setq affilogoQLT 0) ;Affichage du logo zarvel lors du chagement des modules - Inactif", {}, {},    "affilogoQLT", "0"},
    {"Check2",    K::Fixed,    "(setq affiprofil 1) ;Affichage du profil dessin - Actif",                                {}, {},    writtenKey("AffiProfil"), "1"},
    {"!Check2",   K::Fixed,    "(setq affiprofil 0) ;Affichage du profil dessin - Inactif",                              {}, {},    writtenKey("AffiProfil"), "0"},
    {"Check3",    K::Fixed,    "(setq x_chtlay 1) ;Layers à utiliser après l'appel de la commande - Layers courant",     {}, {},    "x_chtlay", "1"},
    {"!Check3",   K::Fixed,    "(setq x_chtlay 0) ;Layers à utiliser après l'appel de la commande - Layers GC..",        {}, {},    "x_chtlay", "0"},
    // The quoted line doubles every backslash of a path; var.ini keeps them single.
    {"",          K::Quoted,   "(setq path_win1 ",           "Text11", ") ;Emplacement de l'explorateur Windows",                     writtenKey("Path_Win1")},
    {"",          K::Quoted,   "(setq path_win2 ",           "Text12", ") ;Emplacement de la machine à calculer",                     writtenKey("Path_Win2")},
    {"",          K::Quoted,   "(setq path_win3 ",           "Text13", ") ;Emplacement de l'éditeur WordPad",                         writtenKey("Path_Win3")},
    {"",          K::Quoted,   "(setq path_win4 ",           "Text14", ") ;Emplacement du bloc-notes",                                writtenKey("Path_Win4")},
    {"",          K::Quoted,   "(setq path_win6 ",           "Text18", ") ;Emplacement d'acrobat reader",                             writtenKey("Path_Win6")},
    {"",          K::Quoted,   "(setq path_win5 ",           "Text15", ") ;Emplacement d'un programme personnel",                     writtenKey("Path_Win5")},
};
// clang-format on
constexpr auto kRows = joined(std::to_array(kRowsBeforeLanguage), kLanguageRows, std::to_array(kRowsAfterLanguage));

} // namespace

// These four spans are how the tables above leave the unnamed namespace. They copy nothing and
// refer to constant arrays that last as long as the program, so a caller may keep them. They are
// also initialised at compile time and can be used during the start-up of other files.
const std::span<const int> kSwitchTabTitleLegends = kSwitchTitleLegends;
// The values are tab numbers and not legends. They must be used as indices into the tab lists, so
// that the fifth step takes entry 5 of the title legends, 741, and the sixth takes entry 4, 740.
const std::span<const int> kSwitchTabOrder = kSwitchOrder;
// Includes the languages that have no legend, so its length is that of kLanguageTable and not that
// of the language rows in kTab4.
const std::span<const LanguageOption> kLanguages = kLanguageOptions;
const std::span<const PathChooser> kPathChoosers = kChoosers;

// Returns the same object at each call, so its address can be stored, as editor() does. It depends
// on the catalogue alone, which lets the variables be loaded without building the editor's
// descriptor.
const ModuleInfo& module() {
    // The three names are given separately and differ in letter case ("Var_gene", "Var_Gene") or
    // by the extension. None is derived from another, so a change to one has to be carried over by
    // hand. Being constexpr, the object is ready before the first call.
    static constexpr ModuleInfo kModule{"Var_gene", "Var_Gene", "VAR_GENE.LSP", kCatalog};
    return kModule;
}

// Loads the variables into the caller's store from the module's description alone. No form or
// control takes part, so it does not need an open editor.
void LoadVarGene(VariableStore& store) {
    loadModuleVariables(store, module());
}

// Turns an option number into the code stored in x_lang. It never fails: a negative number, or one
// at or past the end of the table, gives the code of row 0. The caller cannot tell this from a
// real choice of row 0 and must check the index itself if the difference matters.
std::string_view languageCode(int index) {
    // Index 0 takes the second branch, which gives the same row, so testing for 1 or more loses
    // nothing. The sign is tested before the cast to size_t, where -1 would turn into a very large
    // number. With five languages, 4 gives row 4, while 5 and -1 give row 0.
    return index >= 1 && static_cast<std::size_t>(index) < kLanguageCount ? kLanguageOptions[index].code
                                                                         : kLanguageOptions[0].code;
}

// Built at the first call and shared by all later ones; the language guarantees that this happens
// once, even with several threads. The caller gets a reference to a constant object that lasts
// until the program ends and must not delete it.
const EditorDescriptor& editor() {
    // Designated initialisers must follow the order in which EditorDescriptor declares its
    // members, so a new entry cannot be put just anywhere. The three tab lists belong together and
    // have six entries each. The save rows come as one list in file order: the general rows, then
    // the language, then the check boxes and paths. The tables for a language switch and the path
    // buttons are not part of the descriptor; they are reached through the spans above.
    static const EditorDescriptor kEditor({
        .keyword = "VGene",
        .form = FormId::General,
        .formName = "CGeneralForm",
        .chooserButton = "Command7",
        .chooserEntry = "CmdChoixGeneral",
        .module = &module(),
        .fields = kFields,
        .groups = kGroups,
        .load = kLoad,
        .rules = kRules,
        .save = kRows,
        .places = kPlaces,
        .tabTitles = kTitles,
        .tabTitleLegends = kTitleLegends,
        .tabLegends = kTabs,
        .captionLegends = kCaptions,
        .readsZarvelIni = false,
        .reloadsModule = false,
    });
    return kEditor;
}

} // namespace zarvel::general

/*
 * One constexpr field table is the source of the catalogue, the box rules and the load rows, while
 * the save rows are written by hand and have to name the same keys and controls. module() and
 * otherModule() share that catalogue under different section and file names, and editorTables()
 * joins the first of them to the groups, load, rules and rows. Form plays the part of the
 * controls, so the rows can be read without a window; defaults() fills it with the field table's
 * default values.
 */
#include "core/sample_module.h"

#include "core/fields.h"

#include <gtest/gtest.h>

namespace zarvel::test::sample {
namespace {

constexpr std::string_view kSens[] = {"Option1", "Option2"};
constexpr std::string_view kLayers[] = {"Option3", "Option4"};
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kSens},
    {ControlKind::Option, kLayers},
};
constexpr OptionCode kSensCodes[] = {{"0", "Option1"}, {"1", "Option2"}};
// In capitals for the Compare::Upper load of "nappe", whose default and written values are "Inf"
// and "Sup".
constexpr OptionCode kLayerCodes[] = {{"INF", "Option3"}, {"SUP", "Option4"}};

// clang-format off
using R = FieldRule;
constexpr FieldRow kFields[] = {
//   key         default                                control      tab legend caption rule       load
    {"sens",     numberDefault(0),                      "Frame1",    0,  0,     "",     R::None,   load::choose(Compare::Number, kSensCodes, "Option2")},
    {"ecart",    numberDefault(30),                     "Text1",     0,  0,     "",     R::Number, load::text()},
    {"hauteur",  numberDefault(50),                     "Text2",     0,  0,     "",     R::Number, load::text()},
    {"calque",   textDefault("Cotes"),                  "Text3",     0,  0,     "",     R::None,   load::text()},
    {"nappe",    textDefault("Inf"),                    "Frame2",    0,  0,     "",     R::None,   load::choose(Compare::Upper, kLayerCodes, "Option4")},
    {"cotat",    numberDefault(1),                      "Check1",    0,  0,     "",     R::None,   load::check()},
    {"lst_comm", textDefault("Attentes;Voir coupe A-A"), "LstModif1", 0,  0,     "",     R::None,   load::split()},
};
// clang-format on

constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
// The size is a template argument, so kFields has to stay constexpr.
constexpr auto kRules = rulesOf<ruleCount(kFields)>(kFields);
constexpr auto kLoad = loadRowsOf<loadCount(kFields)>(kFields);

using K = LineKind;
// Composed rows put the box's text between the two pieces: "30" in Text1 gives (setq ecart 30)
// ;Ecart minimum [cm]. "Check1" and "!Check1" are the two states of one box.
constexpr SaveRow kRows[] = {
    {"Option1", K::Fixed, "(setq sens 0) ;Sens de pose - Normal", {}, {}, "sens", "0"},
    {"Option2", K::Fixed, "(setq sens 1) ;Sens de pose - Inversé", {}, {}, "sens", "1"},
    {"", K::Composed, "(setq ecart ", "Text1", ") ;Ecart minimum [cm]", "ecart"},
    {"", K::Composed, "(setq hauteur ", "Text2", ") ;Hauteur du texte [cm]", "hauteur"},
    {"", K::Quoted, "(setq calque ", "Text3", ") ;Calque des cotes", "calque"},
    {"Option3", K::Quoted, "(setq nappe ", {}, ") ;Nappe choisie", "nappe", "Inf"},
    {"Option4", K::Quoted, "(setq nappe ", {}, ") ;Nappe choisie", "nappe", "Sup"},
    {"Check1", K::Fixed, "(setq cotat 1) ;Cotation - Active", {}, {}, "cotat", "1"},
    {"!Check1", K::Fixed, "(setq cotat 0) ;Cotation - Inactive", {}, {}, "cotat", "0"},
    {"", K::Comment, ";Liste des commentaires proposés"},
    {"", K::List, "lst_comm", "LstModif1", {}, "lst_comm"},
};

} // namespace

// The span only points at kRows, which lives as long as the program.
const std::span<const SaveRow> kSaveRows = kRows;

const ModuleInfo& module() {
    static constexpr ModuleInfo kModule{kSectionRead, kSectionWritten, kLispFile, kCatalog};
    return kModule;
}

const ModuleInfo& otherModule() {
    static constexpr ModuleInfo kModule{"Var_autre", "Var_Autre", "VAR_AUTRE.LSP", kCatalog};
    return kModule;
}

// Built on the first call, since module() is not a constexpr function.
const EditorTables& editorTables() {
    static const EditorTables tables{&module(), kGroups, kLoad, kRules, kRows, false, true, nullptr};
    return tables;
}

// An unset box records a failure, but the test runs on with an empty text. An unset option raises
// none: chosen() just answers false.
std::string Form::text(std::string_view control) const {
    const auto it = texts.find(control);
    if (it == texts.end()) {
        ADD_FAILURE() << "no text box " << control;
        return {};
    }
    return it->second;
}

// A list set to no entries is found and passes; only a list that was not set fails.
std::vector<std::string> Form::listEntries(std::string_view control) const {
    const auto it = lists.find(control);
    if (it == lists.end()) {
        ADD_FAILURE() << "no list " << control;
        return {};
    }
    return it->second;
}

Form defaults() {
    Form form;
    form.chosenControls = {"Option1", "Option3", "Check1"};
    form.texts = {{"Text1", "30"}, {"Text2", "50"}, {"Text3", "Cotes"}};
    form.lists = {{"LstModif1", {"Attentes", "Voir coupe A-A"}}};
    return form;
}

// No box rule is applied: withNumber(-3) holds "-3".
Form withNumber(int value) {
    Form form = defaults();
    form.texts[kNumberBox] = std::to_string(value);
    return form;
}

} // namespace zarvel::test::sample

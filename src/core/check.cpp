/*
 * Compares what var.ini stores for one editor's keys with what its boxes, lists and check boxes
 * accept, and words the differences as findings. A CheckPlan indexes the editor's tables: load row
 * to catalog entry, control name to box. findingsOf walks the load rows, taking the raw text from
 * StoredValues and the state after the load from LoadedControls, adds the values longer than a
 * read returns, then names each finding's place. The store must already be loaded from the same
 * var.ini, since its slots are judged beside the raw text. describeFinding later makes the
 * sentence from the finding alone.
 */
#include "core/check.h"

#include "core/ini.h"

#include "core/field_rules.h"
#include "core/messages.h"
#include "core/name_hash.h"
#include "core/save.h"

#include <algorithm>
#include <cstdint>

namespace zarvel {
namespace {

// A value longer than this is reported as cut. The Cut sentences in describeFinding carry the
// number 254 in their text and do not follow this constant.
constexpr std::size_t kReadLimit = kMaxIniValueChars;

bool matchesAny(const Slot& slot, const LoadRow& row, char decimalSeparator) {
    return matchesAnyCode(slot, row.options, row.compare, decimalSeparator);
}

// Check boxes know 0 and 1 (and 2, greyed, where the box shows it).
bool isCheckCode(const Slot& slot, bool greyedToo, char decimalSeparator) {
    // No numeric value means no check code, so text that is not a number is outside the list.
    const std::optional<double> v = slot.numericValue(decimalSeparator);
    return v && (*v == 0 || *v == 1 || (greyedToo && *v == 2));
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A caption as the user reads it: without the "&" that marks a keyboard shortcut.
std::string withoutShortcut(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the mark and then copying the next character also turns a doubled mark into
        // one: "&Nappe" gives "Nappe" and "A && B" gives "A & B". A lone "&" at the very end has
        // nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::string legendOr(const LegendTable& legends, int legend, std::string_view design) {
    // Legend numbers start at 1; 0 means that the caption has none. An empty text, as for a number
    // the table has no line for, falls back to the design caption as well.
    const std::string text = legend > 0 ? legends.text(legend) : std::string();
    return withoutShortcut(text.empty() ? design : std::string_view(text));
}

// Compares keys exactly and returns the first match. The pointer goes into places, so it is good
// only as long as they are.
const ControlPlace* placeOf(const EditorPlaces& places, std::string_view key) {
    for (const ControlPlace& place : places.places)
        if (place.key == key)
            return &place;
    return nullptr;
}

// Names the control, its tab and its caption; a key not shown gets the default OK offers
// in place of a value that keeps it from saving.
void placeFinding(Finding& f, const EditorTables& tables, const EditorPlaces& places,
                  const LegendTable& legends, char decimalSeparator, const Translator& names) {
    // A key without a place keeps the finding as it was made, with no tab or caption.
    if (!placeOf(places, f.key))
        return;
    const KeyPlace place = keyPlace(places, legends, f.key, names);
    // Findings from a load row already name the control that the row fills, and keep it. Cut
    // findings come from the catalog without one and take it from the place.
    if (f.control.empty())
        f.control = place.control;
    f.tab = place.tab;
    f.caption = place.caption;
    f.shown = place.shown;
    // Only a blocked value outside the window needs this: the user has no box in which to correct
    // it. Without a catalog entry, offered stays unset and describeFinding uses the sentence that
    // names no default.
    if (!f.shown && f.kind == Finding::Kind::Blocked)
        if (const CatalogEntry* entry = catalogEntry(*tables.module, f.key))
            f.offered = renderDefault(entry->def, decimalSeparator);
}

// Where the finding's control is: "Transversal [cm]" on tab "Recouvrement" (Text1).
std::string where(const Finding& f, const Translator& tr) {
    // The control's name alone is still worth giving; the result is empty only when caption, tab
    // and control are all missing, which the Cut sentences test for.
    if (f.caption.empty() && f.tab.empty())
        return f.control.empty() ? std::string() : "(" + f.control + ")";
    if (f.tab.empty())
        return quoted(f.caption) + " (" + f.control + ")";
    if (f.caption.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "de l'onglet \"%1\" (%2)"), {f.tab, f.control});
    return said(tr, ZARVEL_TR_NOOP("zarvel", "\"%1\" de l'onglet \"%2\" (%3)"),
                {f.caption, f.tab, f.control});
}

// The same, for a group of options: ("Nappe", tab "Générale", Frame1).
std::string listed(const Finding& f, const Translator& tr) {
    // Unlike where(), every non-empty result begins with a space, because the Choice sentences put
    // it straight after a word; an empty one then leaves no stray space.
    if (f.caption.empty() && f.tab.empty())
        return f.control.empty() ? std::string() : " (" + f.control + ")";
    if (f.tab.empty())
        return " (" + quoted(f.caption) + (f.control.empty() ? "" : ", " + f.control) + ")";
    if (f.caption.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", " (onglet \"%1\", %2)"), {f.tab, f.control});
    return said(tr, ZARVEL_TR_NOOP("zarvel", " (\"%1\", onglet \"%2\", %3)"), {f.caption, f.tab, f.control});
}

} // namespace

KeyPlace keyPlace(const EditorPlaces& places, const LegendTable& legends, std::string_view key,
                  const Translator& names) {
    // An unknown key gets this default, with an empty control, tab and caption.
    KeyPlace where;
    const ControlPlace* place = placeOf(places, key);
    if (!place)
        return where;
    where.control = std::string(place->control);
    // Only the control is given for a key kept out of the window: there is no tab or caption the
    // user could look for.
    if (place->tab == kNotShown) {
        where.shown = false;
        return where;
    }
    // The tab number is checked before it is used as an index; one outside the titles leaves the
    // tab empty and the caption is still worked out.
    if (place->tab >= 0 && static_cast<std::size_t>(place->tab) < places.tabTitles.size()) {
        // The list of title legends may be shorter than the titles. With 5 titles and 3 legends,
        // tab 4 gets legend 0, and so its design title.
        const std::size_t tab = static_cast<std::size_t>(place->tab);
        where.tab = legendOr(legends, tab < places.tabTitleLegends.size() ? places.tabTitleLegends[tab] : 0,
                             places.tabTitles[tab]);
    }
    // A place with a name of its own takes its caption from the translator and not from the legend
    // file. A missing translator gives the name as it stands, and an empty context means the one
    // shared by the editor's places.
    if (!place->name.empty()) {
        const std::string name(place->name), context(place->nameContext);
        where.caption = names ? names(context.empty() ? places.context : context.c_str(), name.c_str()) : name;
        return where;
    }
    where.caption = legendOr(legends, place->legend, place->caption);
    // A cell of a grid is named by its row and its column, as in "Diamètre - Nappe 1"; either half
    // may come from the legends or from the design.
    if (place->columnLegend > 0 || !place->columnCaption.empty())
        where.caption += " - " + legendOr(legends, place->columnLegend, place->columnCaption);
    return where;
}

std::string describePlace(const KeyPlace& place, const Translator& tr) {
    if (!place.shown)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "gardé hors de la fenêtre (%1)"), {place.control});
    // A finding built only to reuse where(), which reads the caption, tab and control; the kind
    // chosen here has no effect on the result.
    Finding f{Finding::Kind::Choice, {}, place.control, {}, std::nullopt};
    f.tab = place.tab;
    f.caption = place.caption;
    return where(f, tr);
}

namespace {

// What var.ini holds for the module's keys, as the check asks for it: read from the document,
// or taken from what the module's load read of it.
class StoredValues {
  public:
    StoredValues(const CheckPlan& plan, const IniDocument& varIni, std::span<const IniDocument::Value> read)
        : plan_(plan), module_(*plan.tables().module), varIni_(varIni), read_(read) {}

    // The text a read of load row i's key gives.
    const std::string& text(std::size_t i) {
        // A row whose key is not in the catalog has no value from the load and is read from the
        // document even when read_ is filled.
        if (const IniDocument::Value* value = fromLoad(i))
            return value->text;
        scratch_ = varIni_.read(module_.sectionRead, plan_.tables().load[i].key);
        return scratch_;
    }
    // The catalog entry's value when it is longer than a read gives back.
    std::optional<IniDocument::Value> cut(std::size_t entry) const {
        // Here read_ is indexed by catalog entry with no further test: when not empty, it must
        // hold one value for each entry, in catalog order.
        if (!read_.empty()) {
            if (read_[entry].length > kReadLimit)
                return read_[entry];
            return std::nullopt;
        }
        const std::string_view key = module_.catalog[entry].key;
        // The length is asked first, so the text is read only for the values that are too long.
        // The finding then carries the shortened text together with the full length.
        const std::size_t length = varIni_.valueLength(module_.sectionRead, key);
        if (length > kReadLimit)
            return IniDocument::Value{varIni_.read(module_.sectionRead, key), length};
        return std::nullopt;
    }

  private:
    // What the load read for row i's key: the load reads the catalog, one value an entry.
    const IniDocument::Value* fromLoad(std::size_t i) const {
        const std::uint32_t entry = plan_.entryOfRow(i);
        // One test covers both an empty read_ and an entry past its end; the null it gives sends
        // text() to the document.
        return entry != CheckPlan::kNone && entry < read_.size() ? &read_[entry] : nullptr;
    }

    const CheckPlan& plan_;
    const ModuleInfo& module_;
    const IniDocument& varIni_;
    std::span<const IniDocument::Value> read_; // empty: read from varIni_
    std::string scratch_;
};

// What the check asks of the editor's controls after the load, without building their whole
// state for a user with nothing to report. Only a load row that names a control sets its
// text (Text, Entry, Split), so a box's text is its last such row's: a Text row's slot
// rendered, read here at once; anything else comes from the whole state, built the first
// time a finding asks for it (a value that no unquoted line could take, a choice outside its
// list, a partner shown by a list).
class LoadedControls {
  public:
    // Keeps references to the plan and the store. The store must not change while this object is
    // in use, because the state built from it is kept.
    LoadedControls(const CheckPlan& plan, const VariableStore& store, char decimalSeparator)
        : plan_(plan), tables_(plan.tables()), store_(store), separator_(decimalSeparator) {}

    // The rule of the box that row i (a Text row) fills, or null.
    const BoxRule* ruleOf(std::size_t i) const {
        if (const CheckPlan::Box* box = plan_.boxOfRow(i))
            return box->rule;
        // The tables' first rule that names no box.
        return plan_.looseRule(); // a row without a control: a rule without a box
    }

    // The text of the box that row i (a Text row, whose slot is slot) fills, after the load.
    std::string boxText(std::size_t i, const Slot& slot) {
        // If rows 3 and 7 both fill Text1, lastText is 7: row 7's slot is what the box shows and
        // is rendered at once, while row 3 has to ask the whole state, since its own slot was
        // overwritten on screen.
        if (const CheckPlan::Box* box = plan_.boxOfRow(i); box && box->lastText == static_cast<int>(i))
            return slot.render(separator_);
        return full().text(tables_.load[i].control);
    }
    // The text of any control after the load.
    std::string text(std::string_view control) {
        const CheckPlan::Box* name = plan_.box(control);
        // A control that no Text, Entry or Split row fills has no text after the load.
        if (!name || name->lastText < 0)
            return {};
        const LoadRow& row = tables_.load[static_cast<std::size_t>(name->lastText)];
        // Entry and Split rows do not simply render a slot, so their text is taken from the whole
        // state.
        if (row.step == LoadStep::Text)
            return store_.slot(tables_.module->sectionRead, row.key).render(separator_);
        return full().text(control);
    }
    // Whether OK refuses to save the box that row i fills (its value would go into an
    // unquoted line as code).
    bool refused(std::size_t i, const Slot& slot) {
        // Only a box of an unquoted line whose text does not fit it is refused.
        if (const CheckPlan::Box* box = plan_.boxOfRow(i); box && !box->composed)
            return false;
        // The tests go from cheap to costly: the composed mark, then the text alone, and only for
        // a text that does not fit, the list of refused controls, which needs the whole state.
        if (fitsUnquotedLine(boxText(i, slot), separator_))
            return false;
        // Worked out once for the whole editor, then searched for each later row.
        if (!refused_)
            refused_ = refusedControls(tables_.save, full(), separator_);
        // A text that does not fit is not enough: the control must also be among those that the
        // save rows refuse.
        return std::find(refused_->begin(), refused_->end(), tables_.load[i].control) != refused_->end();
    }
    // What OK would write for key.
    std::optional<std::string> saved(std::string_view key) {
        // Composed at the first choice outside its list and kept for the others. No value means
        // that OK writes no line for the key.
        if (!save_)
            save_ = composeSave(*tables_.module, tables_.save, full(), separator_);
        return savedValue(*save_, key);
    }

  private:
    const FormState& full() {
        // Built at most once. A user whose values raise no question never pays for it.
        if (!state_)
            state_ = loadState(tables_, store_, separator_);
        return *state_;
    }

    const CheckPlan& plan_;
    const EditorTables& tables_;
    const VariableStore& store_;
    char separator_;
    std::optional<FormState> state_;
    std::optional<std::vector<std::string_view>> refused_;
    std::optional<SavePlan> save_;
};

std::vector<Finding> findingsOf(const CheckPlan& plan, const EditorPlaces& places, const LegendTable& legends,
                                const VariableStore& store, StoredValues& values, char decimalSeparator,
                                const Translator& names) {
    const EditorTables& tables = plan.tables();
    const ModuleInfo& module = *tables.module;
    // Made anew for each check, so no state is carried from one user's store to the next.
    LoadedControls controls(plan, store, decimalSeparator);
    std::vector<Finding> findings;

    for (std::size_t i = 0; i < tables.load.size(); ++i) {
        const LoadRow& row = tables.load[i];
        if (row.key.empty())
            continue;
        // Only what var.ini holds: a default is never a finding.
        const std::string& stored = values.text(i);
        // A missing key and an empty value read alike here, and neither is reported.
        if (stored.empty())
            continue;
        // The text is what the file holds, the slot what the load made of it: box rules are tried
        // on the text, choices and check codes on the slot.
        const Slot& slot = store.slotNear(plan.entryOfRow(i), module.sectionRead, row.key);
        bool outsideList = false;
        switch (row.step) {
        case LoadStep::Text: {
            const BoxRule* rule = controls.ruleOf(i);
            std::optional<RuleOutcome> outcome;
            if (rule) {
                // The partner's text is fetched only for a rule that names one, as it may force
                // the whole state to be built.
                const std::string partner = rule->partner.empty() ? std::string() : controls.text(rule->partner);
                // Tries the rule on the stored text, as if the user had entered the box and left
                // it, without changing the store.
                outcome = applyFieldRule(rule->rule, stored, rule->def, decimalSeparator, partner,
                                         rule->pointReset);
            }
            // A value that would go into an unquoted line as code: OK refuses to save
            // until the box holds a number, whatever the box would do with it.
            if (controls.refused(i, slot)) {
                // The result is what the box would change the value to. It stays unset when there
                // is no rule or when the rule refuses the text, and describeFinding picks its
                // sentence by that.
                findings.push_back(
                    {Finding::Kind::Blocked, std::string(row.key), std::string(row.control), stored,
                     outcome && !outcome->refused ? std::optional(outcome->text) : std::nullopt});
                // A blocked value is reported once, as blocked; without this break the same row
                // would also be reported as refused or repaired.
                break;
            }
            if (!outcome)
                break;
            // Refused comes first because a refusing outcome has no replacement to compare. A text
            // the rule leaves unchanged is no finding.
            if (outcome->refused)
                findings.push_back({Finding::Kind::Refused, std::string(row.key), std::string(row.control),
                                    stored, std::nullopt});
            else if (outcome->text != stored)
                findings.push_back({Finding::Kind::Repaired, std::string(row.key), std::string(row.control),
                                    stored, outcome->text});
            break;
        }
        case LoadStep::Choose:
        case LoadStep::Select:
        case LoadStep::Entry:
            // These three steps all pick from the row's own options, so one comparison serves
            // them.
            outsideList = !matchesAny(slot, row, decimalSeparator);
            break;
        case LoadStep::Check:
            // The second argument is the difference between the two steps: a stored 2 is a finding
            // here, but is accepted for CheckNum.
            outsideList = !isCheckCode(slot, false, decimalSeparator);
            break;
        case LoadStep::CheckNum:
            outsideList = !isCheckCode(slot, true, decimalSeparator);
            break;
        // Nothing is checked for these steps, though their keys can still be found too long below.
        case LoadStep::Items:
        case LoadStep::Split:
            break;
        }
        // Reached by choices and check boxes; a Text row has added its finding above and leaves
        // outsideList false.
        if (outsideList)
            findings.push_back({Finding::Kind::Choice, std::string(row.key), std::string(row.control), stored,
                                controls.saved(row.key)});
    }

    // Goes through the catalog and not the load rows, so a key without a row is covered and one
    // with several rows is reported once. A key can have this finding beside one from the loop
    // above.
    for (std::size_t i = 0; i < module.catalog.size(); ++i)
        if (std::optional<IniDocument::Value> value = values.cut(i))
            findings.push_back({Finding::Kind::Cut,
                                std::string(module.catalog[i].key),
                                {},
                                std::move(value->text),
                                std::nullopt,
                                value->length});
    // Done last, for both kinds of source together; this also keeps the order, load rows first and
    // long values after them.
    for (Finding& f : findings)
        placeFinding(f, tables, places, legends, decimalSeparator, names);
    return findings;
}

} // namespace

CheckPlan::CheckPlan(const EditorTables& tables) : tables_(tables) {
    // A power of two, so that a mask can replace the division, and at least twice the names that
    // could be added, so that a search always meets a free place. With 30 load rows, 20 rules and
    // 25 save rows, the bound is 150 and size goes 16, 32, 64, 128, 256.
    std::size_t size = 16;
    while (size < 2 * (tables.load.size() + tables.rules.size() + tables.save.size()))
        size *= 2;
    // Sized once, before any box is named: rowBox_ holds positions in this table, which growing it
    // would make wrong.
    boxes_.resize(size);
    rowBox_.assign(tables.load.size(), kNone);
    rowEntry_.assign(tables.load.size(), kNone);
    const std::span<const CatalogEntry> catalog = tables.module->catalog;
    std::size_t nextEntry = 0; // the rows mostly follow the catalog
    for (std::size_t i = 0; i < tables.load.size(); ++i) {
        const LoadRow& row = tables.load[i];
        if (!row.key.empty())
            for (std::size_t k = 0; k < catalog.size(); ++k) {
                // Starts after the last entry found and goes round once. After a row found at
                // entry 4, the next row tries 5 first; with 40 entries, 39 is followed by 0. An
                // empty catalog never enters the loop, so nothing is divided by zero.
                const std::size_t e = (nextEntry + k) % catalog.size();
                if (sameName(catalog[e].key, row.key)) {
                    rowEntry_[i] = static_cast<std::uint32_t>(e);
                    // May equal the catalog's size after its last entry; the remainder above
                    // brings it back to 0.
                    nextEntry = e + 1;
                    break;
                }
            }
        if (row.control.empty())
            continue;
        Box& box = named(row.control);
        // The position follows from the address, as named() returns a reference into boxes_.
        rowBox_[i] = static_cast<std::uint32_t>(&box - boxes_.data());
        // Later rows overwrite earlier ones, which leaves the last row that sets the box's text.
        // Other steps may name the control but do not count.
        if (row.step == LoadStep::Text || row.step == LoadStep::Entry || row.step == LoadStep::Split)
            box.lastText = static_cast<int>(i);
    }
    for (const BoxRule& rule : tables.rules) {
        if (rule.box.empty()) {
            // The first rule without a box is kept and later ones are ignored. The plan holds
            // pointers to the rules themselves, so they must outlive it.
            if (!looseRule_)
                looseRule_ = &rule;
            continue;
        }
        Box& box = named(rule.box);
        if (!box.rule) // the first rule of a box is its rule
            box.rule = &rule;
    }
    // Marks the boxes whose text goes into a composed line. LoadedControls::refused lets every
    // other box pass without looking at its text.
    for (const SaveRow& row : tables.save)
        if (row.kind == LineKind::Composed && !row.control.empty())
            named(row.control).composed = true;
}

// Gives the place where the name is, or the free one where it belongs; an empty name marks a free
// place, so callers must tell the two apart or fill it.
std::size_t CheckPlan::placeOf(std::string_view name) const {
    const std::size_t mask = boxes_.size() - 1;
    std::size_t i = nameHash(name) & mask;
    while (!boxes_[i].name.empty() && boxes_[i].name != name)
        i = (i + 1) & mask;
    return i;
}

CheckPlan::Box& CheckPlan::named(std::string_view name) {
    // Finds the box or takes a free place for it; writing the name again does no harm to a box
    // already there. Only the constructor may add names, as the size is reckoned from its tables.
    Box& box = boxes_[placeOf(name)];
    box.name = name;
    return box;
}

const CheckPlan::Box* CheckPlan::box(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const Box& box = boxes_[placeOf(name)];
    // A free place means that no table names this control. Unlike named(), nothing is added.
    return box.name.empty() ? nullptr : &box;
}

std::vector<Finding> checkEditor(const EditorTables& tables, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 const IniDocument& varIni, char decimalSeparator, const Translator& names) {
    const CheckPlan plan(tables);
    // The empty list makes StoredValues read each value from the document.
    StoredValues values(plan, varIni, {});
    return findingsOf(plan, places, legends, store, values, decimalSeparator, names);
}

std::vector<Finding> checkEditor(const EditorTables& tables, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 std::span<const IniDocument::Value> read, const IniDocument& varIni,
                                 char decimalSeparator, const Translator& names) {
    // The plan is built for this one call. A caller that checks several users against the same
    // editor can build it once and use the overload below.
    return checkEditor(CheckPlan(tables), places, legends, store, read, varIni, decimalSeparator, names);
}

std::vector<Finding> checkEditor(const CheckPlan& plan, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 std::span<const IniDocument::Value> read, const IniDocument& varIni,
                                 char decimalSeparator, const Translator& names) {
    // The document is still needed beside the values already read, for rows whose key is not in
    // the catalog.
    StoredValues values(plan, varIni, read);
    return findingsOf(plan, places, legends, store, values, decimalSeparator, names);
}

std::string describeFinding(const Finding& f, const Translator& tr) {
    const std::string place = where(f, tr);
    // Empty when there is no result; the kinds where that can happen test f.result itself before
    // choosing a sentence.
    const std::string result = f.result.value_or("");
    switch (f.kind) {
    case Finding::Kind::Choice:
        if (!f.shown)
            return f.result
                       ? said(tr,
                              ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : ne correspond à aucun de ses choix ; "
                                                       "l'éditeur le garde sans le montrer (%3) ; OK "
                                                       "écrirait \"%4\""),
                              {f.key, f.stored, f.control, result})
                       : said(tr,
                              ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : ne correspond à aucun de ses choix ; "
                                                       "l'éditeur le garde sans le montrer (%3) ; OK "
                                                       "n'écrirait aucune ligne pour lui et laisserait "
                                                       "var.ini tel quel"),
                              {f.key, f.stored, f.control});
        // The group is named by listed(), whose text joins on to the word before %3. A result,
        // even an empty one, means that OK writes a line; none means that var.ini keeps its value.
        return f.result
                   ? said(tr,
                          ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : ne correspond à aucun de ses choix%3 ; OK "
                                                   "écrirait \"%4\""),
                          {f.key, f.stored, listed(f, tr), result})
                   : said(tr,
                          ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : ne correspond à aucun de ses choix%3 ; OK "
                                                   "n'écrirait aucune ligne pour lui et laisserait var.ini "
                                                   "tel quel"),
                          {f.key, f.stored, listed(f, tr)});
    case Finding::Kind::Repaired:
        // The box of a key kept out of the window cannot be visited, so this sentence tells what
        // the box would do and leaves out the exception for a visit.
        if (!f.shown)
            return said(tr,
                        ZARVEL_TR_NOOP("zarvel",
                                       "%1 = \"%2\" : l'éditeur le garde sans le montrer (%3) ; sa case "
                                       "le changerait en \"%4\", et OK le réécrit tel qu'il est "
                                       "stocké"),
                        {f.key, f.stored, f.control, result});
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel",
                                   "%1 = \"%2\" : sa case %3 le change en \"%4\" quand on la quitte ; "
                                   "OK l'écrit tel qu'il est stocké, sauf si la case est visitée"),
                    {f.key, f.stored, place, result});
    case Finding::Kind::Refused:
        if (!f.shown)
            return said(tr,
                        ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : pas un nombre ; l'éditeur le garde sans le "
                                                 "montrer (%3), et OK le réécrit tel qu'il est stocké"),
                        {f.key, f.stored, f.control});
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel",
                                   "%1 = \"%2\" : pas un nombre : sa case %3 le refuse tant qu'il "
                                   "n'est pas corrigé ; OK l'écrit tel qu'il est stocké, sauf si la "
                                   "case est visitée"),
                    {f.key, f.stored, place});
    case Finding::Kind::Blocked:
        // With no box to correct, the way out is the default that OK offers, named when
        // placeFinding could render it.
        if (!f.shown)
            return f.offered ? said(tr,
                                    ZARVEL_TR_NOOP("zarvel",
                                                   "%1 = \"%2\" : pas un nombre ; l'éditeur le garde sans le "
                                                   "montrer (%3) : --write n'enregistre rien, et OK propose "
                                                   "de remettre sa valeur par défaut d'origine \"%4\" (sa "
                                                   "ligne LISP porterait le texte comme du code)"),
                                    {f.key, f.stored, f.control, *f.offered})
                             : said(tr,
                                    ZARVEL_TR_NOOP("zarvel",
                                                   "%1 = \"%2\" : pas un nombre ; l'éditeur le garde sans le "
                                                   "montrer (%3) : --write n'enregistre rien, et OK propose "
                                                   "de remettre sa valeur par défaut (sa ligne LISP "
                                                   "porterait le texte comme du code)"),
                                    {f.key, f.stored, f.control});
        return f.result
                   ? said(tr,
                          ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : pas un nombre : sa case %3 le change en "
                                                   "\"%4\" quand on la quitte, et OK et --write "
                                                   "n'enregistrent rien tant qu'elle ne contient pas un "
                                                   "nombre (sa ligne LISP porterait le texte comme du code)"),
                          {f.key, f.stored, place, result})
                   : said(tr,
                          ZARVEL_TR_NOOP("zarvel",
                                         "%1 = \"%2\" : pas un nombre : sa case %3 le refuse, et OK "
                                         "et --write n'enregistrent rien tant qu'elle ne contient "
                                         "pas un nombre (sa ligne LISP porterait le texte comme "
                                         "du code)"),
                          {f.key, f.stored, place});
    case Finding::Kind::Cut: {
        const std::string length = std::to_string(f.length);
        // Without any place the sentence needs its own form, or two spaces would stand where %2 is
        // empty.
        if (place.empty())
            return f.shown
                       ? said(tr,
                              ZARVEL_TR_NOOP("zarvel", "%1 contient %2 caractères : seuls les 254 premiers "
                                                       "sont lus, et OK les réécrit coupés"),
                              {f.key, length})
                       : said(tr,
                              ZARVEL_TR_NOOP("zarvel",
                                             "%1, non montré, contient %2 caractères : seuls les 254 "
                                             "premiers sont lus, et OK les réécrit coupés"),
                              {f.key, length});
        return f.shown
                   ? said(tr,
                          ZARVEL_TR_NOOP("zarvel", "%1 %2 contient %3 caractères : seuls les 254 premiers "
                                                   "sont lus, et OK les réécrit coupés"),
                          {f.key, place, length})
                   : said(tr,
                          ZARVEL_TR_NOOP("zarvel",
                                         "%1 %2, non montré, contient %3 caractères : seuls les 254 "
                                         "premiers sont lus, et OK les réécrit coupés"),
                          {f.key, place, length});
    }
    case Finding::Kind::Locked:
        // The arguments keep their numbers in both sentences: %3 is the standard's value, used
        // twice, and the place comes last as %4.
        return place.empty()
                   ? said(tr,
                          ZARVEL_TR_NOOP("zarvel", "%1 = \"%2\" : le standard du bureau le fixe à \"%3\" ; "
                                                   "l'éditeur montre \"%3\", et OK et --write l'écrivent"),
                          {f.key, f.stored, result})
                   : said(tr,
                          ZARVEL_TR_NOOP("zarvel",
                                         "%1 = \"%2\" %4 : le standard du bureau le fixe à \"%3\" ; "
                                         "l'éditeur montre \"%3\", et OK et --write l'écrivent"),
                          {f.key, f.stored, result, place});
    }
    // Reached only by a kind that has no case above: the key and its value are still given.
    return f.key + " = " + quoted(f.stored);
}

// Fixed words, not translated, unlike the sentences above. They do not all follow the enumerators:
// Blocked gives "blocks-save".
const char* findingKindName(Finding::Kind kind) {
    switch (kind) {
    case Finding::Kind::Choice:
        return "choice";
    case Finding::Kind::Repaired:
        return "repaired";
    case Finding::Kind::Refused:
        return "refused";
    case Finding::Kind::Blocked:
        return "blocks-save";
    case Finding::Kind::Cut:
        return "cut";
    case Finding::Kind::Locked:
        return "locked";
    }
    return "";
}

} // namespace zarvel

/*
 * Keeps the variables in a hash table addressed by section and key, letter case aside, and fills
 * it from var.ini, the office standard and the catalog's defaults. A load reads a module's keys in
 * one walk, then sets them in catalog order; set overwrites a known slot, or appends its name, its
 * slot and an index entry. The index holds places, and one place addresses both nameOf_ and
 * slots_, so these two must grow in step. No slot is removed here, so a place once given stays
 * good.
 */
#include "core/store.h"

#include "core/ini.h"
#include "core/name_hash.h"
#include "core/number_text.h"
#include "core/office_standard.h"
#include "core/platform/platform.h"

#include <cctype>

namespace zarvel {

Slot Slot::text(std::string t) {
    Slot s;
    s.kind_ = Kind::Text;
    s.text_ = std::move(t);
    return s;
}

Slot Slot::number(double n) {
    Slot s;
    s.kind_ = Kind::Number;
    s.number_ = n;
    return s;
}

std::string Slot::render(char decimalSeparator) const {
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Number:
        return renderNumber(number_, decimalSeparator);
    case Kind::Unset:
        break;
    }
    return {};
}

std::optional<double> Slot::numericValue(char decimalSeparator) const {
    switch (kind_) {
    case Kind::Number:
        return number_;
    case Kind::Text: {
        // The text is read again at each call and stays as stored: a slot holding "01" gives 1
        // here and still renders as "01".
        const NumberReading r = readNumber(text_, decimalSeparator);
        if (r.status == NumberStatus::Ok)
            return r.value;
        return std::nullopt;
    }
    case Kind::Unset:
        break;
    }
    return std::nullopt;
}

// The comparison is exact, with no tolerance. An unset slot equals no number, not even 0.
bool Slot::equalsNumber(double n, char decimalSeparator) const {
    const auto v = numericValue(decimalSeparator);
    return v && *v == n;
}

namespace {

// Makes the key of loadProblems_, where it is called with an empty key: "Geom" gives "geom\n".
std::string slotName(std::string_view section, std::string_view key) {
    std::string name;
    name.reserve(section.size() + key.size() + 1);
    for (char c : section)
        name += asciiLower(c);
    name += '\n';
    for (char c : key)
        name += asciiLower(c);
    return name;
}

// The hash of the folded bytes of "section\n": a slot's hash goes on with its key.
std::size_t sectionHash(std::string_view section) {
    return addFoldedAscii(addFoldedAscii(kNameHashStart, section), "\n");
}

// The hash of the folded bytes of "section\nkey".
std::size_t slotHash(std::size_t sectionPart, std::string_view key) {
    // The spreading comes last, once the key is in. sectionPart has to be the running hash before
    // any spreading, as sectionHash returns it.
    return spreadNameHash(addFoldedAscii(sectionPart, key));
}
std::size_t slotHash(std::string_view section, std::string_view key) {
    return slotHash(sectionHash(section), key);
}

// Whether folded, a lower-case name, is name with its letters' case aside.
bool foldedEquals(std::string_view name, std::string_view folded) {
    // Only name's length is walked, so folded must be at least as long. The callers see to it by
    // comparing the total size first.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (asciiLower(name[i]) != folded[i])
            return false;
    return true;
}

} // namespace

// Probes cell after cell from the hash's own, until it meets the name or a free cell. The loop has
// no other end: it needs the free cells that a half-full index leaves.
std::uint32_t VariableStore::placeOf(std::string_view section, std::string_view key, std::size_t hash) const {
    if (index_.empty())
        return kFree;
    // The length is a power of two, so the mask does the work of a modulo: with 16 cells, a hash
    // of 37 starts at cell 5.
    const std::size_t mask = index_.size() - 1;
    const std::size_t size = section.size() + 1 + key.size();
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t place = index_[i];
        if (place == kFree)
            return kFree;
        const Name& name = nameOf_[place];
        // The cheap comparisons come first. Equal sizes also keep folded[section.size()] and the
        // two substr calls below within the name.
        if (name.hash != hash || name.size != size)
            continue;
        const std::string_view folded = std::string_view(names_).substr(name.begin, name.size);
        // The line break must stand where the section ends: "a\nbc" and "ab\nc" are both four
        // long, and only its position tells them apart.
        if (folded[section.size()] == '\n' && foldedEquals(section, folded.substr(0, section.size())) &&
            foldedEquals(key, folded.substr(section.size() + 1)))
            return place;
    }
}

void VariableStore::reserve(std::size_t n) {
    const std::size_t slots = nameOf_.size() + n;
    nameOf_.reserve(slots);
    names_.reserve(names_.size() + 32 * n); // a section and a key are some twenty characters
    std::size_t size = 16;
    // At least two cells for each slot: 10 slots held and 30 more make 40, so the size doubles
    // from 16 up to 128, the first that is not below 80.
    while (size < 2 * slots)
        size *= 2;
    if (size <= index_.size())
        return;
    // A name's cell depends on the mask, so a longer index is filled afresh from the stored
    // hashes. Places do not change, and no name is hashed again.
    index_.assign(size, kFree);
    const std::size_t mask = size - 1;
    for (std::uint32_t place = 0; place < nameOf_.size(); ++place) {
        std::size_t i = nameOf_[place].hash & mask;
        // The names are known to differ, so the first free cell will do, without comparing texts.
        while (index_[i] != kFree)
            i = (i + 1) & mask;
        index_[i] = place;
    }
}

const Slot& VariableStore::slot(std::string_view section, std::string_view key) const {
    // Shared by all names that are not set, so the caller gets a valid reference and has no null
    // to test.
    static const Slot kUnset;
    const std::uint32_t place = placeOf(section, key, slotHash(section, key));
    return place == kFree ? kUnset : slots_[place];
}

// The place is only a hint. The whole name is compared before the slot is given, so a place that
// is wrong or past the end costs a lookup and does not yield another key's slot.
const Slot& VariableStore::slotNear(std::size_t place, std::string_view section, std::string_view key) const {
    if (place < nameOf_.size()) {
        const Name& name = nameOf_[place];
        if (name.size == section.size() + 1 + key.size()) {
            const std::string_view folded = std::string_view(names_).substr(name.begin, name.size);
            if (folded[section.size()] == '\n' && foldedEquals(section, folded.substr(0, section.size())) &&
                foldedEquals(key, folded.substr(section.size() + 1)))
                return slots_[place];
        }
    }
    return slot(section, key);
}

void VariableStore::set(std::string_view section, std::string_view key, Slot value) {
    // A load sets a whole section's keys one after the other: the section's part of the
    // hash is kept from the last one.
    if (!sectionHashed_ || section != hashedSection_) {
        hashedSection_.assign(section);
        // Tells "nothing hashed yet" from an empty section: hashedSection_ starts empty too, while
        // sectionHash_ is not yet computed.
        sectionHashed_ = true;
        sectionHash_ = sectionHash(section);
    }
    const std::size_t hash = slotHash(sectionHash_, key);
    if (const std::uint32_t place = placeOf(section, key, hash); place != kFree) {
        // The slot keeps its place, so a reference got earlier from slot() now shows the new
        // value.
        slots_[place] = std::move(value);
        return;
    }
    // Checked before the name goes in, so that the index stays at most half full. With 8 slots in
    // 16 cells, 18 exceeds 16: reserve(9) counts 17 slots and makes 64 cells, which spares growing
    // again soon.
    if (2 * (nameOf_.size() + 1) > index_.size())
        reserve(nameOf_.size() + 1);
    const auto place = static_cast<std::uint32_t>(nameOf_.size());
    const std::size_t begin = names_.size();
    nameOf_.push_back(Name{static_cast<std::uint32_t>(begin),
                           static_cast<std::uint32_t>(section.size() + 1 + key.size()), hash});
    names_.resize(begin + section.size() + 1 + key.size());
    char* name = names_.data() + begin;
    for (char c : section)
        *name++ = asciiLower(c);
    *name++ = '\n';
    for (char c : key)
        *name++ = asciiLower(c);
    slots_.push_back(std::move(value));
    // The mask is taken after any growth, and the probing follows the same steps as placeOf, or
    // the name would not be found again.
    const std::size_t mask = index_.size() - 1;
    std::size_t i = hash & mask;
    while (index_[i] != kFree)
        i = (i + 1) & mask;
    index_[i] = place;
}

const Problem& VariableStore::loadProblem(std::string_view section) const {
    static const Problem kNone;
    const auto it = loadProblems_.find(slotName(section, {}));
    return it == loadProblems_.end() ? kNone : it->second;
}

void VariableStore::setLoadProblem(std::string_view section, Problem problem) {
    // An empty problem removes the entry, so a load that succeeds clears what an earlier one left
    // for the section.
    if (problem.empty())
        loadProblems_.erase(slotName(section, {}));
    else
        loadProblems_[slotName(section, {})] = std::move(problem);
}

Problem loadProblemMessage(const std::string& varIniPath, const Problem& reason) {
    return Problem(Cause::VarIniUnread, {varIniPath}, {reason});
}

Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module) {
    // A user folder that zarvel.ini does not name, or that would lie outside the variables
    // folder, is not read from (its save is refused too): every key takes its default.
    if (!userFolderProblem(store.env).empty())
        return loadModuleVariables(store, module, IniFile{IniDocument(), true, {}});
    return loadModuleVariables(store, module, readIniFile(VarIniPath(store.env)));
}

namespace {

// The order for each key is: a locked standard, a text in var.ini, an unlocked standard, the
// catalog's default. Each path adds one value to read, so that read[k] belongs to catalog[k].
Problem loadFrom(VariableStore& store, const ModuleInfo& module, const IniFile& varIni,
                 std::vector<IniDocument::Value>* read) {
    const Problem problem =
        varIni.problem.empty() ? Problem() : loadProblemMessage(VarIniPath(store.env), varIni.problem);
    store.setLoadProblem(module.sectionRead, problem);
    store.reserve(module.catalog.size());
    if (read) {
        read->clear();
        read->reserve(module.catalog.size());
    }
    // The catalog's keys read in one walk of the section.
    std::vector<std::string_view> keys;
    keys.reserve(module.catalog.size());
    for (const CatalogEntry& entry : module.catalog)
        keys.push_back(entry.key);
    // The loop below pairs values[k] with catalog[k], so the answers must come in the order of
    // keys, one for each.
    std::vector<IniDocument::Value> values = varIni.doc.readValues(module.sectionRead, keys);
    // A standard with a fault is no standard.
    const OfficeStandard* office = store.office && store.office->fault.empty() ? store.office.get() : nullptr;
    for (std::size_t k = 0; k < module.catalog.size(); ++k) {
        const CatalogEntry& entry = module.catalog[k];
        IniDocument::Value value = std::move(values[k]);
        // If the standard gives 5 and var.ini holds 7, a locked key gets 5 and an unlocked one 7.
        // A standard's value that is "" is stored as such and does not fall through to the
        // built-in default.
        if (const StandardValue* given = office ? office->find(module.sectionRead, entry.key) : nullptr;
            given && (given->locked || value.text.empty())) {
            store.set(module.sectionRead, entry.key, Slot::text(given->value));
            if (read)
                read->push_back(std::move(value)); // what var.ini holds, for the check
            continue;
        }
        if (!value.text.empty()) {
            if (read) {
                // Copied here, because the value itself goes on to read; without read the text can
                // be moved.
                store.set(module.sectionRead, entry.key, Slot::text(value.text));
                read->push_back(std::move(value));
            } else {
                store.set(module.sectionRead, entry.key, Slot::text(std::move(value.text)));
            }
            continue;
        }
        if (read)
            read->push_back(std::move(value));
        switch (entry.def.kind) {
        case DefaultValue::Kind::None:
            // A text slot holding "", not an unset one: the key counts as loaded.
            store.set(module.sectionRead, entry.key, Slot::text({}));
            break;
        case DefaultValue::Kind::Text:
            store.set(module.sectionRead, entry.key, Slot::text(std::string(entry.def.text)));
            break;
        case DefaultValue::Kind::Number:
            // Kept as a number, so the decimal separator is chosen only when the slot is rendered.
            store.set(module.sectionRead, entry.key, Slot::number(entry.def.number));
            break;
        case DefaultValue::Kind::InstallSubfolder:
            // The path is built at the load: an installFolder changed afterwards shows only after
            // another load.
            store.set(module.sectionRead, entry.key,
                      Slot::text(store.env.installFolder + platform::pathSeparator() +
                                 std::string(entry.def.text)));
            break;
        }
    }
    return problem;
}

} // namespace

Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module, const IniFile& varIni) {
    return loadFrom(store, module, varIni, nullptr);
}

Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module, const IniFile& varIni,
                            std::vector<IniDocument::Value>& read) {
    return loadFrom(store, module, varIni, &read);
}

} // namespace zarvel

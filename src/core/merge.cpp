/*
 * Settles a save when var.ini may have changed under an open editor. mergeKeys compares four plans
 * key by key and sorts the file's changes into keys to take over and conflicts. composeMerged then
 * receives a list of keys to take from the file, turns them into control names through controlsOf,
 * and composes a fresh plan with a reader that answers for those controls from the file's state
 * and for the others from the window. Nothing here writes a file or asks the user.
 */
#include "core/merge.h"

#include <algorithm>
#include <set>

namespace zarvel {

namespace {

// The keys the plans write, in the order of the first plan that writes each.
std::vector<std::string> keysOf(std::initializer_list<const SavePlan*> plans) {
    std::vector<std::string> keys;
    for (const SavePlan* plan : plans)
        for (const IniWrite& w : plan->iniWrites)
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const std::string& k) { return sameName(k, w.key); }))
                keys.push_back(w.key);
    return keys;
}

// Chooses the source by control name, not by key. It keeps references to both readers, so they
// must outlive it.
class MergedReader : public FormReader {
  public:
    MergedReader(const FormReader& window, const FormReader& file,
                 std::set<std::string, std::less<>> fromFile)
        : window_(window), file_(file), fromFile_(std::move(fromFile)) {}
    std::string text(std::string_view control) const override { return pick(control).text(control); }
    bool chosen(std::string_view control) const override { return pick(control).chosen(control); }
    std::vector<std::string> listEntries(std::string_view control) const override {
        return pick(control).listEntries(control);
    }

  private:
    const FormReader& pick(std::string_view control) const {
        return fromFile_.find(control) != fromFile_.end() ? file_ : window_;
    }
    const FormReader& window_;
    const FormReader& file_;
    // The transparent std::less<> lets find() take a string_view without building a string.
    std::set<std::string, std::less<>> fromFile_;
};

// What a plan saves of key: its var.ini value and the LISP lines of its rows (a choice
// left in its design state writes a line of each option, with the value of the last).
std::pair<std::optional<std::string>, std::vector<std::string_view>> savedOf(const SavePlan& plan,
                                                                             std::string_view key) {
    // The lines are views of the plan's text, so the plan must outlive the result.
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i < plan.lines.size() && i < plan.lineKeys.size(); ++i)
        if (!plan.lineKeys[i].empty() && sameName(plan.lineKeys[i], key))
            lines.push_back(plan.lines[i]);
    return {savedValue(plan, key), std::move(lines)};
}

} // namespace

Merge mergeKeys(const MergeBase& base, const SavePlan& window, const SavePlan& file) {
    Merge merge;
    for (const std::string& key : keysOf({&window, &base.window, &file, &base.file})) {
        const std::optional<std::string> mine = savedValue(window, key), theirs = savedValue(file, key);
        const auto mineSaved = savedOf(window, key), theirsSaved = savedOf(file, key);
        const bool userChanged = mineSaved != savedOf(base.window, key);
        // The file is compared with the file at load, not with the window, so a difference already
        // there at load counts as nobody's change.
        const bool fileChanged = theirsSaved != savedOf(base.file, key);
        merge.fileChanged = merge.fileChanged || fileChanged;
        // With 5 at load on both sides: window 5 and file 7 gives theirs, window 6 and file 7 a
        // conflict, 7 in both neither, though merge.fileChanged is still set.
        if (!fileChanged || mineSaved == theirsSaved)
            continue;
        if (!userChanged)
            merge.theirs.push_back(key);
        else
            merge.conflicts.push_back({key, mine, theirs});
    }
    return merge;
}

std::vector<std::string_view> controlsOf(std::span<const SaveRow> rows, std::string_view key) {
    std::vector<std::string_view> controls;
    const auto add = [&controls](std::string_view control) {
        if (!control.empty() && std::find(controls.begin(), controls.end(), control) == controls.end())
            controls.push_back(control);
    };
    for (const SaveRow& row : rows) {
        if (row.iniKey.empty() || !sameName(row.iniKey, key))
            continue;
        add(row.control);
        // A condition "!X" reads the same control as "X", so the mark is cut off; an empty
        // condition is dropped by add.
        add(!row.when.empty() && row.when.front() == '!' ? row.when.substr(1) : row.when);
    }
    return controls;
}

SavePlan composeMerged(const EditorTables& tables, const FormReader& window, const FormState& fileState,
                       std::span<const std::string> theirs, char decimalSeparator) {
    std::set<std::string, std::less<>> fromFile;
    for (const std::string& key : theirs)
        for (std::string_view control : controlsOf(tables.save, key))
            fromFile.emplace(control);
    const MergedReader reader(window, fileState, std::move(fromFile));
    return composeSave(*tables.module, tables.save, reader, decimalSeparator);
}

} // namespace zarvel

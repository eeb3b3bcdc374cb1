#pragma once
// An editor's tables without a window: a user's store, the state its load computes and
// the save composed from a state, for tests of one module.
#include "core/form_state.h"
#include "core/save.h"
#include "core/store.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvel::test {

class EditorTablesFixture : public ::testing::Test {
  protected:
    using Stored = std::initializer_list<std::pair<const char*, const char*>>;
    using Defaults = void (*)(VariableStore&);

    // The user "Dupont" of a variables folder in a temporary folder.
    EditorTablesFixture(const EditorTables& tables, Defaults defaults, std::string section)
        : tables_(tables), defaults_(defaults), section_(std::move(section)) {
        env.variablesFolder = dir.file("Variables");
        env.currentUser = "Dupont";
    }

    // The store of a user without var.ini, then the texts stored for some keys.
    VariableStore store(Stored stored = {}) const {
        VariableStore s;
        s.env = env;
        defaults_(s);
        for (const auto& [key, value] : stored)
            s.set(section_, key, Slot::text(value));
        return s;
    }
    FormState load(Stored stored = {}, char separator = '.') const {
        return loadState(tables_, store(stored), separator);
    }
    SavePlan save(const FormReader& form, char separator = '.') const {
        return composeSave(*tables_.module, tables_.save, form, separator);
    }
    // The writes of one key, in order.
    static std::vector<std::string> writesOf(const SavePlan& plan, std::string_view key) {
        std::vector<std::string> values;
        for (const IniWrite& w : plan.iniWrites)
            if (w.key == key)
                values.push_back(w.value);
        return values;
    }

    TempDir dir;
    Environment env;

  private:
    const EditorTables& tables_;
    Defaults defaults_;
    std::string section_;
};

} // namespace zarvel::test

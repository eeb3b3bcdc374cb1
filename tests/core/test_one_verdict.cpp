// One verdict per value: what a number box lets through when it is left, OK writes; what
// OK refuses, the box refuses already. Over every ruled box of every editor whose text goes
// into an unquoted LISP line.
#include "app/editors.h"
#include "core/field_rules.h"
#include "core/save.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(OneVerdict, WhatABoxLetsThroughOkWrites) {
    const char* const typed[] = {"1e400", "-1e400", "1E+39", "-1E+39", "1e-400",
                                 "-5",    "12.5",   "abc",   "",       "3 4"};
    int boxes = 0;
    for (const app::EditorEntry& editor : app::builtEditors()) {
        const EditorTables& tables = editor.tables();
        for (const BoxRule& rule : tables.rules) {
            const bool unquoted =
                std::any_of(tables.save.begin(), tables.save.end(), [&](const SaveRow& row) {
                    return row.kind == LineKind::Composed && row.control == rule.box;
                });
            if (!unquoted)
                continue;
            ++boxes;
            for (const char* text : typed) {
                SCOPED_TRACE(std::string(editor.keyword) + " " + std::string(rule.box) + " \"" + text + "\"");
                const RuleOutcome outcome =
                    applyFieldRule(rule.rule, text, rule.def, '.', "5", rule.pointReset);
                if (!outcome.refused) {
                    EXPECT_TRUE(fitsUnquotedLine(outcome.text, '.'))
                        << "the box keeps \"" << outcome.text << "\", which OK refuses";
                }
            }
        }
    }
    EXPECT_GT(boxes, 20);
}

} // namespace
} // namespace zarvel

// The arrow and connector pickers that the Fi-ripa and precast editors share: each editor
// loads its two picker keys with the shared options and previews, holds the shared images
// as its picker groups, and saves each option's code from that option's picture.
#include "core/pages/arrow_pickers.h"
#include "modules/prefa/tables.h"
#include "modules/ripa/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zarvel {
namespace {

struct Picker {
    std::span<const OptionCode> options;
    std::span<const PreviewPart> preview;
    std::span<const std::string_view> images;
};
const Picker kArrow{pages::kArrowOptions, pages::kArrowPreview, pages::kArrowImages};
const Picker kConnector{pages::kConnectorOptions, pages::kConnectorPreview, pages::kConnectorImages};

struct Case {
    const char* editor;
    const EditorDescriptor& (*editorOf)();
    const char* key;
    const Picker* picker;
};
// clang-format off
const Case kCases[] = {
    {"ripa",  &ripa::editor,        "xr_typ_fl", &kArrow},
    {"ripa",  &ripa::editor,        "xr_typ_ra", &kConnector},
    {"prefa", &prefa::editor,       "xf_typ_fl", &kArrow},
    {"prefa", &prefa::editor,       "xf_typ_ra", &kConnector},
};
// clang-format on

TEST(ArrowPickers, EachOptionHasItsOwnPictureAndCodeAndItsPictureIsInTheGroup) {
    for (const Picker* picker : {&kArrow, &kConnector}) {
        ASSERT_EQ(picker->options.size(), picker->images.size());
        std::set<std::string_view> codes;
        for (std::size_t i = 0; i < picker->options.size(); ++i) {
            // Codes "1", "2", ... in order: the order the previews and the saved lines read.
            EXPECT_EQ(picker->options[i].code, std::to_string(i + 1));
            EXPECT_EQ(picker->options[i].control, picker->images[i]);
            EXPECT_TRUE(codes.insert(picker->options[i].code).second);
        }
        // Every part of the preview shows for some code of the picker.
        for (const PreviewPart& part : picker->preview)
            EXPECT_TRUE(std::any_of(picker->options.begin(), picker->options.end(), [&](const OptionCode& o) {
                return previewShows(part, o.code);
            })) << part.control;
    }
}

TEST(ArrowPickers, BothEditorsLoadGroupAndSaveTheSharedPickers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.editor) + " " + c.key);
        const EditorTables& tables = c.editorOf().tables();
        // Loaded with the shared options and preview, not a copy of them.
        const auto load = std::find_if(tables.load.begin(), tables.load.end(),
                                       [&](const LoadRow& r) { return r.key == c.key; });
        ASSERT_NE(load, tables.load.end());
        EXPECT_EQ(load->options.data(), c.picker->options.data());
        EXPECT_EQ(load->options.size(), c.picker->options.size());
        EXPECT_EQ(load->preview.data(), c.picker->preview.data());
        EXPECT_EQ(load->preview.size(), c.picker->preview.size());
        // One picker group of exactly the shared pictures.
        EXPECT_EQ(std::count_if(tables.groups.begin(), tables.groups.end(),
                                [&](const ControlGroup& g) {
                                    return g.kind == ControlKind::Picker &&
                                           g.members.data() == c.picker->images.data() &&
                                           g.members.size() == c.picker->images.size();
                                }),
                  1);
        // Each option's code saved, once, when its picture is chosen; nothing else saves the key.
        std::size_t rows = 0;
        for (const SaveRow& row : tables.save) {
            if (row.iniKey != c.key)
                continue;
            ++rows;
            const auto option = std::find_if(c.picker->options.begin(), c.picker->options.end(),
                                             [&](const OptionCode& o) { return o.control == row.when; });
            ASSERT_NE(option, c.picker->options.end()) << row.when;
            EXPECT_EQ(row.kind, LineKind::Fixed) << row.when;
            EXPECT_EQ(row.value, option->code) << row.when;
            const std::string line = "(setq " + std::string(c.key) + " " + std::string(option->code) + ")";
            EXPECT_EQ(row.text.substr(0, line.size()), line) << row.when;
        }
        EXPECT_EQ(rows, c.picker->options.size());
    }
}

} // namespace
} // namespace zarvel

#pragma once
// The pickers of the pages the Fi-ripa and precast editors share (their widgets are built by
// ui/arrow_pages.h): the arrow ("Flèche") and the connector ("Raccord"), each with its
// options in code order, the controls of its picker group and the parts of its preview that
// each code shows. Pure data, read at compile time by both editors' field tables; the two
// editors differ only in the keys they store these codes under.
#include "core/form_state.h"

#include <string_view>

namespace zarvel::pages {

// clang-format off
// The arrow: 1 open head with mark, 2 closed with mark, 3 full with mark, 4 open, 5 closed,
// 6 full.
inline constexpr OptionCode kArrowOptions[] = {
    {"1", "Image3"}, {"2", "Image4"}, {"3", "Image5"}, {"4", "Image6"}, {"5", "Image7"}, {"6", "Image8"},
};
inline constexpr std::string_view kArrowImages[] = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
inline constexpr PreviewPart kArrowPreview[] = {
    {"Line6_0",  preview::kArrowClosing},
    {"Line1_0",  preview::kArrowFill},
    {"Line1_1",  preview::kArrowFill},
    {"Line1_2",  preview::kArrowFill},
    {"Line1_3",  preview::kArrowFill},
    {"Line1_4",  preview::kArrowFill},
    {"Line1_5",  preview::kArrowFill},
    {"Line6_1",  preview::kArrowMark},
    {"Line7_2",  preview::kArrowMark},
    {"Line7_7",  preview::kArrowMark},
    {"Line7_8",  preview::kArrowMark},
    {"Line7_9",  preview::kArrowMark},
    {"Line7_19", preview::kArrowMark},
    {"Line7_20", preview::kArrowMark},
    {"Text1",    preview::kArrowMark}, // mark thickness
    {"Text3",    preview::kArrowMark}, // mark width
};

// The connector where the bar mark's leader leaves it: 1 cross, 2 hollow circle, 3 filled
// circle.
inline constexpr OptionCode kConnectorOptions[] = {{"1", "Image9"}, {"2", "Image10"}, {"3", "Image11"}};
inline constexpr std::string_view kConnectorImages[] = {"Image9", "Image10", "Image11"};
inline constexpr PreviewPart kConnectorPreview[] = {
    {"Line5_2", preview::kCross},
    {"Line5_3", preview::kCross},
    {"Shape2",  preview::kHollow},
    {"Shape1",  preview::kFilled},
};
// clang-format on

} // namespace zarvel::pages

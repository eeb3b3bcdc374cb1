#pragma once
// The pages the Fi-ripa and precast editors share: the arrow ("Flèche"), the connector
// ("Raccord") and the bar mark's insertion factor with the comment list ("Pastille"). Both
// editors show the same controls, named alike, with the same pictures, previews, size boxes
// and unit notes; their pickers are core/pages/arrow_pickers.h. What differs is said by the
// editor that builds them, in its own context: the captions (from its field rows) and the
// names a screen reader gives the boxes and buttons that no caption names alone.
#include "core/fields.h"

#include <span>

class QGridLayout;
class QWidget;

namespace zarvel::ui {

// What an editor says on the shared pages.
struct SharedPageWords {
    // The fields of the pages, each found by its control: the design captions of their
    // frames and labels, and the names of the two colour boxes (a window with more than one
    // colour number names each with what it colours).
    std::span<const FieldRow> fields;
    // The context of those texts and of the names below (QT_TRANSLATE_NOOP).
    const char* context;
    // The comment list's buttons ("Commande2", "Commande1"); none: each reads its own
    // caption (a window with one list).
    const char* addCommentName = nullptr;
    const char* removeCommentName = nullptr;
};

// The arrow's page and the connector's, on page; their pickers are found in form.
void buildSharedArrowTab(QWidget* form, QWidget* page, const SharedPageWords& words);
void buildSharedConnectorTab(QWidget* form, QWidget* page, const SharedPageWords& words);
// The bar mark's page: the insertion factor at the top left, the comment list at its
// right; returns its layout, whose cell under the factor (row 1, column 0) is free for what
// an editor adds.
QGridLayout* buildSharedBarMarkTab(QWidget* page, const SharedPageWords& words);

} // namespace zarvel::ui

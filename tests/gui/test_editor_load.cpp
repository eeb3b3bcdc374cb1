// The frame's load for every editor: the window shows exactly the computed control state,
// OK in the window and --write on the command line write the same bytes, and the legends
// are asked for once each, in the editor's own order.
#include "app/command_line.h"
#include "app/editors.h"
#include "core/platform/platform.h"
#include "gui/gui_support.h"
#include "modules/armature/tables.h"
#include "modules/general/tables.h"
#include "modules/treillis/catalog.h"
#include "modules/treillis/tables.h"
#include "ui/context.h"
#include "ui/editor_form.h"
#include "ui/form_widgets.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <sstream>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::MessageBox;

// Runs an editor through its two doors, the command line and the window, from the same var.ini, so
// that a test can compare the bytes each leaves. The doors share state that outlives a single run:
// the user folder on disk, the ui::context(), the record of message boxes, the ProgramEnd request
// and the default QLocale. Hence the order the tests keep: choose the locale, put var.ini in
// place, reset the context, and then call start().
class EditorLoadTest : public GuiTest {
  protected:
    // The installation's fault met again at a new start and answered Yes: the program
    // ends, having said it once.
    void expectYesEndsTheProgram() {
        ui::context().reset();
        // The fault has already been met and answered No by the calling test. Dropping those
        // messages first makes the count of one below belong to this start. The answer is set
        // before start() because the question comes up while the window is being built.
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        // Yes means no window, so start() gives back nullptr. Both callers have just checked that
        // no end was requested, so the request seen on the next line comes from this start.
        EXPECT_EQ(start("VTreil"), nullptr);
        EXPECT_TRUE(ui::ProgramEnd::requested());
        EXPECT_EQ(MessageBox::shown().size(), 1u);
    }
    // The files --write produces from the var.ini given ("" : none), restored afterwards.
    // A fixture with a refused value writes nothing (both files as they were before).
    // byOption: the process has the other decimal separator and is given the user's
    // with --decimal-separator (a login script under another locale than the user's).
    std::pair<std::string, std::string> writeFromCommandLine(const app::EditorEntry& editor,
                                                             const std::string& before,
                                                             const char* refusedKey = nullptr,
                                                             bool byOption = false) {
        // Emptying the folder first means that a LISP file found afterwards was written by this
        // run and not left by an earlier one.
        resetUserFolder(before);
        std::ostringstream out, err;
        // This follows the default QLocale, so a caller has to call QLocale::setDefault before
        // this helper, not after it.
        const char users = ui::Context::decimalSeparator();
        std::vector<std::string> args{"--write", std::string(editor.keyword)};
        // Inserting at the second place puts the option between --write and its keyword. For a
        // user of the comma the arguments become --write, --decimal-separator, a comma, VTreil.
        if (byOption)
            args.insert(args.begin() + 1, {"--decimal-separator", std::string(1, users)});
        // With byOption the process gets the opposite separator: a user of the comma runs in a
        // process of the point. The output can then match the user's own only if the option
        // overrides the process.
        const int status = app::runCommandLine(args, platform::WindowsFolder(),
                                               byOption ? (users == ',' ? '.' : ',') : users, out, err);
        // A refusal ends with status 2 and names the key in the error text. The files are still
        // read, because the window's refusal is later compared with what this one left.
        if (refusedKey) {
            EXPECT_EQ(status, 2);
            EXPECT_NE(err.str().find(refusedKey), std::string::npos) << err.str();
            const fs::path lisp = userFolder() / std::string(editor.tables().module->lispFile);
            // A fresh folder may have no LISP file after a refusal, and no var.ini if the fixture
            // gave none. A missing file is returned as an empty string, so that comparing strings
            // also compares absence.
            const std::pair<std::string, std::string> files{fs::exists(lisp) ? readBytes(lisp) : "",
                                                            fs::exists(varIni()) ? readBytes(varIni()) : ""};
            resetUserFolder(before);
            return files;
        }
        EXPECT_EQ(status, 0) << err.str();
        const fs::path lisp = userFolder() / std::string(editor.tables().module->lispFile);
        // The files are read into memory before the reset, which deletes the folder they lie in.
        // No existence test is made here: a run with status 0 is expected to have written both.
        std::pair<std::string, std::string> files{readBytes(lisp), readBytes(varIni())};
        resetUserFolder(before);
        return files;
    }
    // Leaves the folder holding var.ini alone, or nothing. Empty bytes create no file at all,
    // which is how a fresh user is set up, as opposed to a user with an empty var.ini.
    void resetUserFolder(const std::string& varIniBytes) {
        fs::remove_all(userFolder());
        fs::create_directories(userFolder());
        if (!varIniBytes.empty())
            writeBytes(varIni(), varIniBytes);
    }

    // Every control of the state, as the window shows it.
    static void expectWindowShows(QWidget* form, const FormState& state, const std::string& where) {
        // Walks the computed state rather than the window's children, so a control the state names
        // but the form lacks is a failure. The ASSERT below leaves this helper alone; the calling
        // test goes on after it.
        for (const std::string& name : state.order()) {
            const ControlState* c = state.find(name);
            QWidget* w = child(form, QString::fromStdString(name));
            ASSERT_NE(w, nullptr) << where << name;
            switch (c->kind) {
            case ControlKind::Box:
                // Two sorts of widget can stand for a Box in the state, a text box or a label, and
                // each gives its text in its own way. Another sort is reported as a failure
                // instead of being passed over.
                if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                    // What the box holds (an office box shows its default as its placeholder).
                    EXPECT_EQ(ui::boxText(edit).toStdString(), c->text) << where << name;
                } else if (auto* caption = qobject_cast<QLabel*>(w)) {
                    EXPECT_EQ(caption->text().toStdString(), c->text) << where << name;
                } else {
                    ADD_FAILURE() << where << name << " is neither a text box nor a label";
                }
                break;
            case ControlKind::Option:
                // An option has two states on screen, so a nonzero check in the state counts as
                // chosen.
                EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(), c->check != 0) << where << name;
                break;
            case ControlKind::Check: {
                // The state counts 0 unchecked, 1 checked, 2 partial, whereas Qt numbers partial 1
                // and checked 2. A plain cast of the enum would swap the last two, so the values
                // are mapped one by one.
                const Qt::CheckState shown = qobject_cast<QCheckBox*>(w)->checkState();
                EXPECT_EQ(shown == Qt::Unchecked ? 0
                          : shown == Qt::Checked ? 1
                                                 : 2,
                          c->check)
                    << where << name;
                break;
            }
            case ControlKind::Picker: {
                const auto look = qobject_cast<ui::StylePicker*>(w)->look();
                // Chosen and NotChosen have their own counterparts; whatever else the state holds
                // is expected as Design. A further value of PickerLook would therefore land in
                // Design without notice until it is given a branch here.
                const auto expected = c->look == PickerLook::Chosen      ? ui::StylePicker::Look::Chosen
                                      : c->look == PickerLook::NotChosen ? ui::StylePicker::Look::NotChosen
                                                                         : ui::StylePicker::Look::Design;
                EXPECT_EQ(look, expected) << where << name;
                break;
            }
            case ControlKind::List:
                if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    // Comparing whole lists catches an entry out of order, missing or doubled,
                    // which comparing the counts or the current index would let through.
                    QStringList entries;
                    for (int i = 0; i < combo->count(); ++i)
                        entries << combo->itemText(i);
                    QStringList expected;
                    for (const std::string& e : c->entries)
                        expected << QString::fromStdString(e);
                    EXPECT_EQ(entries, expected) << where << name;
                    // The text is compared apart from the entries because an editable list can
                    // hold a text that is none of them.
                    EXPECT_EQ(combo->currentText().toStdString(), c->text) << where << name;
                } else {
                    ADD_FAILURE() << where << name << " is not a list";
                }
                break;
            // A Part has no content to compare. Its existence was asserted above, and whether it
            // is hidden is checked below.
            case ControlKind::Part:
                break;
            }
            // The state may leave this unset, and then nothing is claimed about the control.
            // isHidden() tells whether the widget itself was hidden, so a control on a tab that is
            // not in front is not taken for a hidden one, as it would be with isVisible().
            if (c->hidden) {
                EXPECT_EQ(w->isHidden(), *c->hidden) << where << name;
            }
        }
    }
};

// One var.ini to be put through both doors. The fields with defaults come last so that ordinary
// rows can stop after the third. A row that gives refusedKey must give refusedBox too: the
// command-line half looks for the key in the error text, the window half looks for the box by
// name.
struct Fixture {
    const char* keyword;
    // Used in failure messages alone, together with the keyword, to tell which row went wrong.
    const char* what;
    const char* varIni; // "" : a fresh user
    // Picks the French locale for both doors instead of the C locale, so a value such as 2,5 is
    // read under the decimal comma.
    bool comma = false;
    // A value that its LISP line would carry as code: both doors write nothing, and the
    // window shows the number message with the focus in this box.
    const char* refusedKey = nullptr;
    // The object name of the widget that must have the focus after the refusal, not its caption.
    const char* refusedBox = nullptr;
};

// clang-format off
const Fixture kFixtures[] = {
    {"VTreil", "fresh user",   ""},
    {"VTreil", "edited",       "; mine\r\n[Var_gene]\r\nx_lang=FRA\r\n[Var_treil]\r\nch_artec=3\r\nlayere=sup\r\n"
                               "choi_mod_tnum=1\r\nrec_min_trans=40\r\nrec_min_long=55.5\r\nfact_ins_tpast=2\r\n"
                               "cotat_tr=0\r\n[Other]\r\nk=v\r\n"},
    {"VTreil", "odd codes",    "[Var_treil]\r\nch_artec=x\r\nlayere=xyz\r\nchoi_mod_tnum=abc\r\ncotat_tr=abc\r\n"
                               "rec_min_trans=abc\r\nrec_min_long=-5\r\n", false, "rec_min_trans", "Text1"},
    {"VTreil", "odd choices",  "[Var_treil]\r\nch_artec=x\r\nlayere=xyz\r\nchoi_mod_tnum=abc\r\ncotat_tr=abc\r\n"
                               "rec_min_long=-5\r\n"},
    {"VTreil", "LISP code",    "[Var_treil]\r\nrec_min_long=50 ; cm\r\n"
                               "fact_ins_tpast=1) (startapp \"calc.exe\") (setq x 0\r\n", false, "rec_min_long", "Text2"},
    {"VTreil", "letter case",  "[VAR_TREIL]\r\nLAYERE=iNf\r\nCH_ARTEC=9\r\nCotat_TR=00\r\nCHOI_MOD_TNUM=01\r\n"},
    {"VTreil", "comma",        "[Var_treil]\r\nchoi_mod_tnum=0,0\r\ncotat_tr=0,0\r\nrec_min_long=2,5\r\n", true},
    {"VTreil", "comma, point", "[Var_treil]\r\nchoi_mod_tnum=0.0\r\ncotat_tr=0.0\r\n", true},
    {"VMetal", "fresh user",   ""},
    {"VMetal", "edited",       "[Var_metal]\r\nxm_typ_layer=0\r\nxm_lay_axes=Axes \"A\"\r\nxm_co_vu=12\r\n"
                               "xm_tl_cach=Tiret\xe9\r\n"},
    {"VMetal", "odd codes",    "[Var_metal]\r\nxm_typ_layer=abc\r\nxm_co_metal=-3\r\nxm_co_axes=x\r\n", false,
                               "xm_co_axes", "Text6"},
    {"VMetal", "odd choices",  "[Var_metal]\r\nxm_typ_layer=abc\r\nxm_co_metal=-3\r\nxm_lay_vu=x\") (y\r\n"},
    {"VMetal", "letter case",  "[VAR_METAL]\r\nXM_TYP_LAYER=00\r\nXm_Lay_Vu=VU\r\n"},
    {"VMetal", "comma",        "[Var_metal]\r\nxm_typ_layer=0,0\r\n", true},
    {"VArm",   "fresh user",   ""},
    {"VArm",   "edited",       "[Var_arm]\r\nlaye=Sup\r\nalpha_napbar=0\r\nx_empl_bchamp=G\r\ndeslim=Inactif\r\n"
                               "choi_mod_num=1\r\nmargepageslistefers=20\r\nx_aff_arc=2\r\nx_typ_fl=5\r\n"
                               "x_typ_ma=1\r\nx_typ_ac=3\r\nx_typ_ra=1\r\nx_style_chtxt_arm=Gc10\r\n"
                               "lst_comm_a=a;;b\r\nlst_eca_a=7\r\nx_no_plot=D:\\Modeles\\Liste.dwt\r\n"
                               "enrob_arm=3\r\narond_arm=0\r\nx_InversImprimLst=1\r\n"},
    {"VArm",   "odd codes",    "[Var_arm]\r\nlaye=xyz\r\nalpha_napbar=abc\r\nx_empl_bchamp=p\r\ndeslim=Non\r\n"
                               "margepageslistefers=17\r\nx_aff_arc=00\r\nx_typ_fl=7\r\nx_typ_ma=x\r\n"
                               "x_style_chtxt_arm=Arial\r\nlst_comm_a=;\r\nchoi_mod_num=5\r\n"},
    {"VArm",   "letter case",  "[VAR_ARM]\r\nLAYE=inf\r\nDESLIM=active\r\nX_STYLE_CHTXT_ARM=gc7\r\nAlpha_NapBar=01\r\n"},
    {"VArm",   "comma",        "[Var_arm]\r\nx_typ_fl=2,0\r\nalpha_napbar=0,0\r\nchoi_mod_num=0,0\r\n", true},
    {"VRipa",  "fresh user",   ""},
    {"VRipa",  "edited",       "[Var_ripa]\r\nbloc_ty_ri=RIPAD\r\nxr_typ_fl=3\r\nxr_typ_ra=1\r\nxr_lg_fl=4.5\r\n"
                               "xr_color_bl=12\r\nlst_comm_r=a;;\"b\"\r\n"},
    {"VRipa",  "odd codes",    "[Var_ripa]\r\nbloc_ty_ri=x\r\nxr_typ_fl=7\r\nxr_typ_ra=abc\r\nlst_comm_r=;\r\n"},
    {"VRipa",  "LISP code",    "[Var_ripa]\r\nxr_la_ra=2) (startapp \"calc.exe\"\r\n", false, "xr_la_ra", "Text6"},
    {"VRipa",  "letter case",  "[VAR_RIPA]\r\nBLOC_TY_RI=ripad\r\nXR_TYP_FL=02\r\nXr_Typ_Ra=3\r\n"},
    {"VRipa",  "comma",        "[Var_ripa]\r\nxr_typ_fl=2,0\r\nxr_typ_ra=1,0\r\n", true},
    {"VPrefa", "fresh user",   ""},
    {"VPrefa", "edited",       "[Var_prefa]\r\nch_prefa=COMAX\r\nchoi_mod_num_f=1\r\nxf_lay_prefa=Plan \"B\"\r\n"
                               "xf_typ_fl=4\r\nxf_typ_ra=3\r\nlst_comm_f=x\r\n"},
    {"VPrefa", "odd codes",    "[Var_prefa]\r\nch_prefa=FIRIPA\r\nchoi_mod_num_f=abc\r\nxf_typ_fl=0\r\nxf_typ_ra=9\r\n"},
    {"VPrefa", "LISP code",    "[Var_prefa]\r\nxf_color_bl=1) (command \"_erase\"\r\n", false, "xf_color_bl", "Text9"},
    {"VPrefa", "letter case",  "[VAR_PREFA]\r\nCH_PREFA=ebea\r\nCHOI_MOD_NUM_F=00\r\nXf_Lay_Prefa=PREFA\r\n"},
    {"VPrefa", "comma",        "[Var_prefa]\r\nchoi_mod_num_f=0,0\r\nxf_typ_fl=3,0\r\n", true},
    {"VMaps",  "fresh user",   ""},
    {"VMaps",  "edited",       "[Var_maps]\r\nmaps_tl_sup=Tiret\xe9\r\nxm_typ_fl=4\r\nxm_typ_ac=2\r\n"
                               "maps_color_champ=12\r\n[Var_arm]\r\nx_la_fl=9\r\n"},
    {"VMaps",  "odd codes",    "[Var_maps]\r\nxm_typ_fl=x\r\nxm_typ_ac=7\r\nmaps_color_recou=300\r\n"},
    {"VMaps",  "LISP code",    "[Var_maps]\r\nxm_la_ac=6 ; mm\r\n", false, "xm_la_ac", "Text11"},
    {"VMaps",  "letter case",  "[VAR_MAPS]\r\nXM_TYP_AC=03\r\nMaps_Tl_Sup=cache\r\n"},
    {"VMaps",  "comma",        "[Var_maps]\r\nxm_typ_fl=5,0\r\nep_poly_maps=2,5\r\n", true},
    {"VGene",  "fresh user",   ""},
    {"VGene",  "edited",       "; mine\r\n[Var_gene]\r\ncadre_usery=900\r\nx_def_ounit=2\r\nx_def_punit=1\r\nx_lang=FRA\r\n"
                               "x_nom_bureau=Bureau \"Alpha\" & Cie\r\nPath_Win1=D:\\Outils\\explorer.exe\r\n"
                               "Path_Win5=E:\\Perso\\x.exe\r\naffilogoQLT=2\r\nx_chtlay=1\r\nx_chttt=3\r\n"
                               "x_val_deb_new_barre=10\r\nx_style_txt5=Arial Narrow\r\n[Other]\r\nk=v\r\n"},
    {"VGene",  "odd codes",    "[Var_gene]\r\nx_def_ounit=abc\r\nx_chttt=9\r\naffilogoQLT=abc\r\ncadre_usery=abc\r\n",
                               false, "cadre_usery", "Val0"},
    {"VGene",  "odd choices",  "[Var_gene]\r\nx_def_ounit=7\r\nx_chttt=x\r\nAffiProfil=2\r\nx_val_deb_new_barre=-1\r\n"
                               "color_niv_txt=1\") (setq a 0\r\n"},
    {"VGene",  "LISP code",    "[Var_gene]\r\nx_compress=1) (startapp \"calc.exe\") (setq y 0\r\n", false,
                               "x_compress", "Val6"},
    {"VGene",  "letter case",  "[VAR_GENE]\r\nPATH_WIN1=C:\\X\\E.EXE\r\naffiprofil=0\r\nX_LANG=FRA\r\nx_DEF_punit=02\r\n"
                               "X_STYLE_NIV=Romans\r\n"},
    {"VGene",  "comma",        "[Var_gene]\r\nx_compress=0,5\r\nx_def_ounit=1,0\r\nAffiProfil=0,0\r\n", true},
    {"VGene",  "comma, fresh", "", true},
};
// clang-format on

TEST_F(EditorLoadTest, OkInTheWindowWritesWhatTheCommandLineWrites) {
    // A default-constructed QLocale copies the default in force, so this keeps the locale from
    // before the loop, which changes it for each fixture.
    const QLocale previous;
    for (const app::EditorEntry& editor : app::builtEditors()) {
        // Counts the rows that matched this editor. Without the check after the loop, an editor
        // added to builtEditors() with no rows here would pass without having been tested.
        int fixtures = 0;
        for (const Fixture& f : kFixtures) {
            if (editor.keyword != f.keyword)
                continue;
            ++fixtures;
            const std::string where = std::string(f.keyword) + ", " + f.what + ": ";
            // Has to come before both doors: the command-line helper and the window take the
            // separator from this default.
            QLocale::setDefault(f.comma ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
            const auto [lisp, ini] = writeFromCommandLine(editor, f.varIni, f.refusedKey);
            // The second run goes through a process of the opposite separator with the option
            // given. It starts from the same var.ini, since the helper restores the folder on its
            // way out, and must yield the same two files.
            const auto byOption = writeFromCommandLine(editor, f.varIni, f.refusedKey, true);
            EXPECT_EQ(byOption.first, lisp) << where << "--decimal-separator";
            EXPECT_EQ(byOption.second, ini) << where << "--decimal-separator";

            ui::context().reset();
            // An earlier fixture's OK leaves the program's end requested. If that stayed, the
            // refused rows, which expect no request, would fail, and the accepted ones would pass
            // without OK having done anything.
            ui::ProgramEnd::reset();
            QWidget* form = start(QString::fromUtf8(f.keyword));
            ASSERT_NE(form, nullptr) << where;
            // The model the command line saved from is what the window shows.
            const FormState state =
                loadState(editor.tables(), ui::context().store, ui::Context::decimalSeparator());
            expectWindowShows(form, state, where);
            const EditorTables& tables = editor.tables();
            // The plan is composed twice, once from what the form's controls hold and once from
            // the computed state. Comparing the lines before OK is clicked shows a control that
            // reads back differently from what was loaded, apart from any fault in writing the
            // files. The cast relies on start() returning an EditorForm for an editor's keyword.
            const SavePlan fromWindow =
                composeSave(*tables.module, tables.save, static_cast<ui::EditorForm*>(form)->reader(),
                            ui::Context::decimalSeparator());
            const SavePlan fromModel =
                composeSave(*tables.module, tables.save, state, ui::Context::decimalSeparator());
            EXPECT_EQ(fromWindow.lines, fromModel.lines) << where;

            // For these rows lisp and ini hold what the refused command-line run left behind, so
            // the comparisons below ask that the window leave the same, a file that does not exist
            // included.
            if (f.refusedKey) {
                // OK shows the number message, brings the box's tab to the front and puts
                // the focus in it; nothing is written and the editor stays open.
                activate(form);
                click(child<QPushButton>(form, "CmdOK"));
                EXPECT_FALSE(ui::ProgramEnd::requested()) << where;
                // An ASSERT, because the lines after it index the first message and would read
                // past the end of an empty list.
                ASSERT_EQ(MessageBox::shown().size(), 1u) << where;
                EXPECT_EQ(MessageBox::shown()[0].icon, MessageBox::Icon::Information) << where;
                // Only the end of the text is compared with the legend, which leaves the message
                // free to say something before it, while the title must be the legend exactly.
                EXPECT_TRUE(MessageBox::shown()[0].text.endsWith(ui::context().legend(790))) << where;
                EXPECT_EQ(MessageBox::shown()[0].title, ui::context().legend(791)) << where;
                QWidget* box = child(form, f.refusedBox);
                auto* tabs = child<QTabWidget>(form, "SSTab1");
                // The box may lie several widgets deep in its page, so the test asks whether the
                // page in front is an ancestor of it rather than its direct parent.
                EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(box)) << where;
                EXPECT_EQ(QApplication::focusWidget(), box) << where;
                const fs::path lispFile = userFolder() / std::string(tables.module->lispFile);
                EXPECT_EQ(fs::exists(lispFile) ? readBytes(lispFile) : "", lisp) << where;
                EXPECT_EQ(fs::exists(varIni()) ? readBytes(varIni()) : "", ini) << where;
                // The next fixture counts messages as well, one or none according to the row, so
                // this one's message must not be left in the record.
                MessageBox::clearShown();
                delete form;
                settle();
                continue;
            }
            click(child<QPushButton>(form, "CmdOK"));
            EXPECT_TRUE(ui::ProgramEnd::requested()) << where;
            EXPECT_EQ(ui::ProgramEnd::status(), 0) << where;
            const fs::path lispFile = userFolder() / std::string(tables.module->lispFile);
            EXPECT_EQ(readBytes(lispFile), lisp) << where;
            EXPECT_EQ(readBytes(varIni()), ini) << where;
            EXPECT_TRUE(MessageBox::shown().empty()) << where;
            delete form;
            settle();
        }
        EXPECT_GE(fixtures, 4) << editor.keyword << " has too few fixtures";
    }
    QLocale::setDefault(previous);
}

TEST_F(EditorLoadTest, TheSeparatorDecidesWhatANumericCodeIs) {
    // "0,0" is 0 under the comma and no number under the point: the two doors agree on
    // either side, and the sides differ.
    const std::string ini = "[Var_treil]\r\nchoi_mod_tnum=0,0\r\n";
    const auto& editor = *app::builtEditor("VTreil");
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Only the LISP text is kept here, as this is where the code read from var.ini shows. The
    // helper puts the folder back, so the second call starts from the same bytes.
    const std::string comma = writeFromCommandLine(editor, ini).first;
    QLocale::setDefault(QLocale::c());
    const std::string point = writeFromCommandLine(editor, ini).first;
    QLocale::setDefault(previous);
    // The compared start is 23 characters, the length of the whole first expression with its
    // trailing space. The point gives 1 where the comma gives 0, so an unreadable code ends as a
    // value other than the zero it seems to spell.
    EXPECT_EQ(comma.substr(0, 23), "(setq choi_mod_tnum 0) ");
    EXPECT_EQ(point.substr(0, 23), "(setq choi_mod_tnum 1) ");
}

TEST_F(EditorLoadTest, DecimalSeparatorOptionWritesWhatOkWritesUnderThatLocale) {
    // The same var.ini, both ways: --write from a process of the other separator, given
    // the user's with the option, writes the bytes OK writes in the user's window.
    const std::string ini =
        "[Var_treil]\r\nchoi_mod_tnum=0,0\r\nrec_min_trans=40\r\n[Var_arm]\r\nepai_dalle=\r\n";
    const QLocale previous;
    // Both directions are run: a user of the comma in a process of the point, then the reverse. In
    // the first, 0,0 is a number for the user and not for the process, so ignoring the option
    // would change the output.
    for (const bool comma : {true, false}) {
        // One var.ini serves both editors, with a section for each. The [Var_arm] one has a key
        // that is present but empty, so the two doors must also agree on an empty value.
        for (const char* keyword : {"VTreil", "VArm"}) {
            const std::string where = std::string(keyword) + (comma ? ", comma: " : ", point: ");
            QLocale::setDefault(comma ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
            const auto& editor = *app::builtEditor(keyword);
            const auto [lisp, varIniBytes] = writeFromCommandLine(editor, ini, nullptr, true);
            resetUserFolder(ini);
            ui::context().reset();
            ui::ProgramEnd::reset();
            QWidget* form = start(QString::fromUtf8(keyword));
            ASSERT_NE(form, nullptr) << where;
            click(child<QPushButton>(form, "CmdOK"));
            EXPECT_TRUE(ui::ProgramEnd::requested()) << where;
            EXPECT_EQ(readBytes(userFolder() / std::string(editor.tables().module->lispFile)), lisp) << where;
            EXPECT_EQ(readBytes(varIni()), varIniBytes) << where;
            delete form;
            settle();
        }
    }
    QLocale::setDefault(previous);
}

// ---- legends ------------------------------------------------------------------------

struct LegendOrder {
    const char* keyword;
    // Numbers in the order they are asked for, repeats included, since the whole list is compared.
    // The VMaps row, for instance, ends with 1288 twice.
    std::vector<int> legends;
};

// The reinforcement editor titles its tabs by making each current, and each change puts
// that tab's legends: tab 0 is current already, tabs 1 to 8 are changes, and so is the way
// back to tab 0; then the load puts tab 0's legends once more.
// The general editor titles its tabs the same way.
std::vector<int> legendOrderWithTabChanges(std::span<const LegendBinding> captions,
                                           std::span<const int> titles,
                                           std::span<const std::span<const LegendBinding>> tabs) {
    // Captions come first, then the titles mixed with tab contents. With captions 520, 713, 300,
    // titles 11 and 12, and tabs holding 20 and 30, the result is 520, 713, 300, 11, 30, 12, 20,
    // 20.
    std::vector<int> order;
    for (const LegendBinding& b : captions)
        order.push_back(b.legend);
    // Indexes tabs without a check, so there must be at least as many tabs as titles, and at least
    // one, because tab 0 is read after the loop whatever the number of titles.
    auto putTab = [&](std::size_t tab) {
        for (const LegendBinding& b : tabs[tab])
            order.push_back(b.legend);
    };
    for (std::size_t tab = 0; tab < titles.size(); ++tab) {
        // A tab's legends precede its title because the tab is made current first and titled
        // afterwards. Tab 0 brings no change, so its title stands alone.
        if (tab > 0)
            putTab(tab);
        order.push_back(titles[tab]);
    }
    putTab(0);
    putTab(0);
    return order;
}
// Built from the editor's own tables, so a legend added there enters the expected list by itself.
// What this row checks is the order of the requests, not the numbers in the tables.
std::vector<int> armatureLegendOrder() {
    return legendOrderWithTabChanges(armature::editor().captionLegends, armature::editor().places().tabTitleLegends,
                                     armature::editor().tabLegends);
}

// The rows for VArm and VGene call editor() while the program's globals are being initialised, so
// those functions must work before main begins. The table also serves the legend fault test as its
// list of editors to open.
const LegendOrder kLegendOrders[] = {
    {"VTreil", {520, 713, 300, 688, 809, 968, 388, 315, 457, 854, 853, 862}},
    {"VMetal", {713, 300, 520, 715, 1924, 717, 1421, 1420, 1419, 1047, 1418}},
    {"VArm", armatureLegendOrder()},
    // The Fi-ripa, precast and mesh-panel editors, as their loads read.
    {"VRipa", {520, 713, 300, 714, 715, 831, 321, 722, 861,  387, 828,  321,
               722, 861, 808, 367, 671, 838, 862, 809, 1430, 861, 1430, 861}},
    {"VPrefa",
     {520, 713, 300, 715, 321, 722,  831,  861,  387,  321,  722, 828,  861,  808,  367,  671,  838,
      862, 295, 854, 853, 809, 1954, 1972, 1973, 1974, 1953, 656, 1954, 1972, 1973, 1974, 1953, 656}},
    {"VMaps", {520, 713, 300, 804, 1288, 1283, 1287, 857, 1286, 1285, 1284, 831,
               321, 722, 861, 387, 829,  321,  722,  861, 448,  1288, 1288}},
    {"VGene",
     legendOrderWithTabChanges(general::editor().captionLegends, general::editor().places().tabTitleLegends, general::editor().tabLegends)},
};

TEST_F(EditorLoadTest, EachLegendIsAskedOnceInTheEditorsOrder) {
    // The file must reach past the highest number asked for, 1974 among those written out above; a
    // shorter one would bring up the message about a legend file with too few lines.
    writeNumberedLegends(dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt", 2200);
    for (const LegendOrder& order : kLegendOrders) {
        // The request record is compared whole, so it has to begin empty for each editor.
        ui::context().reset();
        QWidget* form = start(order.keyword);
        ASSERT_NE(form, nullptr) << order.keyword;
        EXPECT_EQ(ui::context().legendRequests(), order.legends) << order.keyword;
        EXPECT_EQ(child<QPushButton>(form, "CmdCancel")->text(), "L300");
        delete form;
        settle();
    }
}

// Without zarvel.ini the one message names the file and the folder where it was looked
// for; No goes on (nothing more is said of the legend file it could not find), Yes ends.
TEST_F(EditorLoadTest, MissingZarvelIniSaidOnceNamingTheFileAndTheFolder) {
    const fs::path windows = dir_.path() / "windows";
    fs::remove(windows / "zarvel.ini");
    MessageBox::setNextAnswer(MessageBox::Answer::No);
    QWidget* form = start("VTreil");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    // The text must open with the full path of the file and also name the folder by itself. The
    // folder is a prefix of that path, so finding it is not enough: the pattern wants a space or a
    // colon right after it, where the path would go on with a separator. The folder is escaped
    // because backslashes and dots have a meaning in a pattern.
    const QString text = MessageBox::shown()[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromStdString((windows / "zarvel.ini").string())))
        << text.toStdString();
    // The folder whole, then the sentence's own punctuation (in the session's language).
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(QString::fromStdString(windows.string())) + "[ :]")))
        << text.toStdString();
    EXPECT_FALSE(ui::ProgramEnd::requested());
    delete form;
    settle();

    expectYesEndsTheProgram();
}

// A broken installation is said once per window, naming the file and what is wrong with
// it, whatever the number of captions the window asks for: a missing legend file and one
// too short. No goes on with empty captions; Yes ends the program.
TEST_F(EditorLoadTest, LegendFileFaultSaidOncePerWindow) {
    const fs::path file = dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt";
    struct Fault {
        int lines; // 0: no file
        // A piece of the French message that tells the two causes apart, looked for in the text
        // and added to the failure label.
        const char* said;
    };
    for (const Fault& fault : {Fault{0, "est introuvable"}, Fault{100, "n'a que 100 lignes"}}) {
        // Clears the way for both cases: with 0 lines nothing is written afterwards and the file
        // stays missing, with 100 a short one takes its place. Removing a file that is already
        // gone is no error.
        fs::remove(file);
        if (fault.lines)
            writeNumberedLegends(file, fault.lines);
        for (const LegendOrder& order : kLegendOrders) {
            const std::string where = std::string(order.keyword) + " " + fault.said;
            ui::context().reset();
            MessageBox::clearShown();
            // Set again for each window, as each is expected to put the question once more.
            MessageBox::setNextAnswer(MessageBox::Answer::No);
            QWidget* form = start(order.keyword);
            ASSERT_NE(form, nullptr) << where;
            expectOneLegendFileMessage(file, fault.said);
            EXPECT_FALSE(ui::ProgramEnd::requested()) << where;
            // One message would prove little if the window had asked for a single legend. More
            // than one request shows that the later ones met the same fault without saying it
            // again.
            EXPECT_GT(ui::context().legendRequests().size(), 1u) << where;
            delete form;
            settle();
        }
    }
    // Runs with the last fault of the loop still in place, the file of 100 lines.
    expectYesEndsTheProgram();
}

// The next windows say the same cause as the first: a missing file is said missing again by
// the chooser and by the editor opened from it, not as a file of one line.
TEST_F(EditorLoadTest, TheNextWindowsSayTheSameCauseAsTheFirst) {
    const fs::path file = dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt";
    fs::remove(file);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(MessageBox::Answer::No);
    QWidget* chooser = start("");
    ASSERT_NE(chooser, nullptr);
    expectOneLegendFileMessage(file, "est introuvable");
    // The context is deliberately not reset between the chooser and the editor, unlike in the loop
    // of the test above, so the editor meets the fault with whatever the first window left there.
    // Only the messages are cleared, to count the editor's own.
    MessageBox::clearShown();
    MessageBox::setNextAnswer(MessageBox::Answer::No);
    click(child<QPushButton>(chooser, "CmdChoixTreil"));
    settle();
    ASSERT_NE(window("CTreillisForm"), nullptr);
    expectOneLegendFileMessage(file, "est introuvable");
}

// A two-tab editor on the welded-mesh module, to show what the frame does with the tab
// changes of its own load.
constexpr LegendBinding kCaptions[] = {{"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}};
// The titles, the title legends and the tabs run in parallel: the same index is the same tab in
// each. The numbers are all different, so a request in the record can be traced to a caption, a
// title or the content of one tab.
constexpr const char* kTitles[] = {"Un", "Deux"};
constexpr int kTitleLegends[] = {11, 12};
constexpr LegendBinding kTab0[] = {{"Label0", 20}};
constexpr LegendBinding kTab1[] = {{"Label1", 30}};
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1};
// A test editor of two tabs, without fields: only its legends matter here.
const EditorDescriptor& twoTabEditor() {
    // A static local, built at the first call and kept until the program ends, because a
    // definition holds its address rather than a copy.
    static const EditorDescriptor kEditor({.keyword = "VTest",
                                           .form = FormId::Chooser,
                                           .formName = "CTestForm",
                                           .chooserButton = "Command1",
                                           .module = &treillis::module(),
                                           .tabTitles = kTitles,
                                           .tabTitleLegends = kTitleLegends,
                                           .tabLegends = kTabs,
                                           .captionLegends = kCaptions,
                                           .readsZarvelIni = false});
    return kEditor;
}

class TwoTabForm : public ui::EditorForm {
  public:
    // Makes one page for each label and loads at the end. The object names have to equal those in
    // the legend bindings, which is how a legend finds its label, and load() must come last
    // because the labels have to exist by then.
    explicit TwoTabForm(const ui::EditorDefinition& d) : EditorForm(d) {
        for (const char* name : {"Label0", "Label1"}) {
            auto* label = new QLabel(addPage());
            label->setObjectName(name);
        }
        load();
    }
};

TEST_F(EditorLoadTest, TabChangesOfTheLoadPutTheirLegendsWhereTheEditorSaysSo) {
    writeNumberedLegends(dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt", 800);
    // The form is built directly here and not through start(), so the test loads the legends
    // itself before creating one.
    ui::context().legends.LoadLegends((dir_.path() / "install" / "Lang").string(), "FRA",
                                      ui::context().questions);
    struct Case {
        bool live;
        std::vector<int> legends;
    };
    // Without live changes, tab 1's legend 30 is absent from the load and is first asked for when
    // the user goes to that tab; tab 0's 20 comes once, at the end. With them, 30 comes between
    // the two titles and 20 comes twice.
    const Case cases[] = {
        {false, {520, 713, 300, 11, 12, 20}},
        // Tab 0 is current already when it is titled; tab 1 and the way back are changes.
        {true, {520, 713, 300, 11, 30, 12, 20, 20}},
    };
    for (const Case& c : cases) {
        const ui::EditorDefinition definition{&twoTabEditor(), "Test", "Choisir", {3000, 2000}, c.live};
        // The context is not reset between the two cases, so the record keeps growing. Its size
        // beforehand marks where this form's requests begin.
        const std::size_t before = ui::context().legendRequests().size();
        auto* form = new TwoTabForm(definition);
        // A reference and not a copy: the check after the tab change reads the requests added
        // since through it. The iterators are taken anew each time, since growth of the list could
        // invalidate older ones.
        const auto& all = ui::context().legendRequests();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.legends) << c.live;
        // After the load a user's tab change puts that tab's legends.
        const std::size_t loaded = all.size();
        // Counts as a change only because the load ended on tab 0; QTabWidget signals nothing when
        // told to show the tab it already shows.
        form->tabs()->setCurrentIndex(1);
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(loaded), all.end()), std::vector<int>{30});
        EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "L30");
        delete form;
        settle();
    }
}

} // namespace
} // namespace zarvel::test

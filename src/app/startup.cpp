#include "app/startup.h"

#include "app/editors.h"
#include "cli/options.h"
#include "core/platform/platform.h"

#include "dialogs/about_form.h"
#include "dialogs/arm_auto_form.h"
#include "dialogs/choix_form.h"
#include "dialogs/coffrage_form.h"
#include "dialogs/liste_fers_form.h"
#include "modules/armature/armature_form.h"
#include "modules/general/catalog.h"
#include "modules/general/general_form.h"
#include "modules/maps/maps_form.h"
#include "modules/metal/metal_form.h"
#include "modules/prefa/prefa_form.h"
#include "modules/ripa/ripa_form.h"
#include "modules/treillis/treillis_form.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QWidget>

namespace zarvel::app {
namespace {

// Started without zarvel.ini: that was said once, at the start; no window says again that
// it cannot find the legend file, whose folder only zarvel.ini names.
bool withoutZarvelIni = false;

// The dialogs have no entry in builtEditors, so they are named here; a module's form counts as
// available through its entry. A form added to that list also needs a case in open, or the user
// gets the "not available" message and the chooser.
bool available(FormId form) {
    switch (form) {
    case FormId::Chooser:
    case FormId::About:
    case FormId::ListeFers:
    case FormId::Coffrage:
    case FormId::ArmAuto:
        return true;
    default:
        break;
    }
    for (const EditorEntry& editor : builtEditors())
        if (editor.form == form)
            return true;
    return false;
}

// show() returns at once, so the window comes to life in the event loop that main starts
// afterwards.
QWidget* showModeless(QWidget* w) {
    w->show();
    return w;
}

QWidget* open(FormId form) {
    if (withoutZarvelIni)
        ui::context().questions.faultSaid();
    switch (form) {
    case FormId::About:
        return dialogs::CAboutForm::showAbout();
    case FormId::Armature:
        return showModeless(new armature::CArmatureForm);
    case FormId::General:
        return showModeless(new general::CGeneralForm);
    case FormId::Treillis:
        return showModeless(new treillis::CTreillisForm);
    case FormId::Metal:
        return showModeless(new metal::CMetalForm);
    case FormId::Ripa:
        return showModeless(new ripa::CRipaForm);
    case FormId::Prefa:
        return showModeless(new prefa::CPrefaForm);
    case FormId::Maps:
        return showModeless(new maps::CMapsForm);
    case FormId::Chooser:
        return showModeless(new dialogs::CChoixForm);
    case FormId::ListeFers:
        return showModeless(new dialogs::CListeFersForm);
    case FormId::Coffrage:
        return showModeless(new dialogs::CCoffrageForm);
    case FormId::ArmAuto:
        return showModeless(new dialogs::CArmAutoForm);
    default:
        // An editor this version does not have: say so, and offer the chooser.
        ui::MessageBox::information(QStringLiteral("Zarvel"), dialogs::notAvailableText());
        return showModeless(new dialogs::CChoixForm);
    }
}

} // namespace

void registerWindows() {
    ui::context().setOpener(open, available);
    ui::context().moduleFiles.clear();
    ui::context().editors.clear();
    for (const EditorEntry& editor : builtEditors()) {
        ui::context().moduleFiles.emplace_back(editor.tables().module->lispFile);
        ui::context().editors.push_back(&editor);
    }
}

QWidget* Main(const QString& argument) {
    ui::Context& ctx = ui::context();
    ctx.readZarvelIni();
    ctx.readOfficeStandard(); // its defaults and locks hold for the general variables too
    general::LoadVarGene(ctx.store);
    withoutZarvelIni = !ctx.store.env.iniProblem.empty();
    std::string language;
    if (!withoutZarvelIni) {
        language = ctx.store.slot(general::module().sectionRead, "x_lang").render('.');
    } else {
        // No zarvel.ini, no user, so no user's language: the windows speak the session's,
        // as the command line does (on a desktop started from its menu, its user's).
        language = cli::reportLanguage({}, true);
        ctx.store.set(general::module().sectionRead, "x_lang", Slot::text(language));
    }
    ui::useLanguage(language); // first: a question of the legends' load speaks it too
    if (withoutZarvelIni) {
        // Without zarvel.ini nothing else can be found: that is the one thing to say.
        const Environment& env = ctx.store.env;
        const QString folder = QString::fromStdString(platform::WindowsFolder());
        const QString text =
            ui::translatedText(
                "zarvel::ui",
                QT_TRANSLATE_NOOP("zarvel::ui",
                                  "%1 ne peut pas être lu : %2.\n\nLe programme cherche zarvel.ini "
                                  "dans le dossier %3 : sans lui, il ne trouve ni l'installation ni "
                                  "les réglages de l'utilisateur.\n\nArrêter le programme ?"))
                .arg(QString::fromStdString(env.iniFile), ui::problemText(env.iniProblem), folder);
        if (ui::MessageBox::show(ui::MessageBox::Icon::Error, ui::MessageBox::Buttons::YesNo,
                                 QStringLiteral("Zarvel"), text) != ui::MessageBox::Answer::No) {
            ui::ProgramEnd::request(1);
            return nullptr;
        }
        ctx.questions.faultSaid(); // the legend file cannot be found either: said already
    }
    ctx.legends.LoadLegends(LegendFolder(ctx.store.env), language, ctx.questions);
    if (ui::ProgramEnd::requested())
        return nullptr;
    QWidget* first = ctx.open(formForKeyword(argument.toStdString()));
    return ui::ProgramEnd::requested() ? nullptr : first;
}

} // namespace zarvel::app

// Every sentence of the core, in French, where the causes become words.
#include "core/messages.h"

#include "core/save.h"

namespace zarvel {
namespace {

// The context given to the translator with a French source; it has to stay equal to the first
// argument of the ZARVEL_TR_NOOP marks.
constexpr const char* kContext = "zarvel";

// The French source of a cause that is one sentence with its arguments; nullptr for the
// causes said otherwise.
const char* sentenceOf(const Problem& p) {
    // Inside this function the name hides the function said(). It is read only for
    // NoVariablesFolder, whose arguments may be absent.
    const bool said = !p.args.empty();
    // There is no default case, so a compiler that checks enum switches can point out a cause
    // added without its sentence.
    switch (p.cause) {
    case Cause::None:
    // describe() answers for these two before it comes here: nothing to say for None, the system's
    // words untouched for System.
    case Cause::System:
        return nullptr;
    case Cause::NotAnOrdinaryFile:
        return ZARVEL_TR_NOOP("zarvel", "ce n'est pas un fichier ordinaire");
    case Cause::LinkToMissingFile:
        return ZARVEL_TR_NOOP("zarvel", "Le lien symbolique %1 mène à un fichier absent (%2)");
    case Cause::LinkToMissingTarget:
        return ZARVEL_TR_NOOP("zarvel", "Le lien symbolique %1 mène à un fichier absent");
    case Cause::OwnerNotKept:
        return ZARVEL_TR_NOOP("zarvel", "propriétaire du fichier impossible à reporter (%1)");
    case Cause::PermissionsNotKept:
        return ZARVEL_TR_NOOP("zarvel", "droits du fichier impossibles à reporter (%1)");
    case Cause::FolderOwnerUnknown:
        return ZARVEL_TR_NOOP("zarvel", "propriétaire du dossier %1 introuvable (%2)");
    case Cause::FolderIsALink:
        return ZARVEL_TR_NOOP("zarvel",
                              "le dossier %1 est un lien : un administrateur n'écrit pas à travers lui");
    case Cause::NotAFolder:
        return ZARVEL_TR_NOOP("zarvel", "%1 n'est pas un dossier");
    case Cause::OwnerRightsRefused:
        return ZARVEL_TR_NOOP("zarvel", "impossible d'agir avec les droits du propriétaire de %1");
    case Cause::FolderWritableByOthers:
        return ZARVEL_TR_NOOP("zarvel",
                              "le dossier %1 appartient à root mais d'autres comptes peuvent y écrire : un "
                              "administrateur n'y agit pas (donnez-le à son utilisateur avec chown, ou retirez "
                              "l'écriture au groupe et aux autres avec chmod go-w)");
    case Cause::LockHeldGivenUp:
        return ZARVEL_TR_NOOP("zarvel", "tenu par un autre enregistrement : attente abandonnée");
    case Cause::LockHeldTooLong:
        return ZARVEL_TR_NOOP("zarvel", "tenu par un autre enregistrement depuis plus de %1 s");
    // The number in a placeholder counts the problem's own args first and its inner reasons after
    // them. Here %1 is the lock file from args and %2 the described inner[0], so an argument added
    // to this cause would push the reason to %3.
    case Cause::LockUnavailable:
        return ZARVEL_TR_NOOP("zarvel", "Verrou %1 : %2");
    case Cause::IsAFolder:
        return ZARVEL_TR_NOOP("zarvel", "Un dossier porte le nom de ce fichier.");
    case Cause::PermissionDenied:
        return ZARVEL_TR_NOOP("zarvel", "Permission refusée.");
    case Cause::ReadOnlyMedium:
        return ZARVEL_TR_NOOP("zarvel", "Le support est en lecture seule.");
    case Cause::PathTooLong:
        return ZARVEL_TR_NOOP("zarvel", "Chemin d'accès trop long (%1 octets).");
    case Cause::DiskFull:
        return ZARVEL_TR_NOOP("zarvel", "Le disque est plein.");
    case Cause::PathNotFound:
        return ZARVEL_TR_NOOP("zarvel", "Chemin d'accès introuvable.");
    case Cause::InUse:
        return ZARVEL_TR_NOOP("zarvel", "Le fichier est utilisé par un autre programme.");
    case Cause::WriteError:
        return ZARVEL_TR_NOOP("zarvel", "Erreur d'écriture");
    case Cause::WriteErrorSaid:
        return ZARVEL_TR_NOOP("zarvel", "Erreur d'écriture (%1)");
    // As for the lock, %2 is the inner reason, which follows the single argument.
    case Cause::HistoryNotWritten:
        return ZARVEL_TR_NOOP("zarvel",
                              "l'historique %1 ne peut pas garder les fichiers remplacés (%2) : rien "
                              "n'a été remplacé");
    case Cause::SnapshotNotFound:
        return ZARVEL_TR_NOOP("zarvel", "pas d'instantané %1 dans %2");
    case Cause::SnapshotDamaged:
        return ZARVEL_TR_NOOP("zarvel", "l'instantané %1 de %2 est endommagé : il ne peut pas être restauré");
    case Cause::WouldGrowTooLarge:
        return ZARVEL_TR_NOOP(
            "zarvel",
            "Le fichier deviendrait trop grand (%1 octets ; le programme n'en lit pas plus de %2 Mio)");
    case Cause::NotANumber:
        return ZARVEL_TR_NOOP("zarvel", "La valeur de %1 (« %2 ») n'est pas un nombre : elle entrerait telle "
                                        "quelle dans le code LISP de %3.");
    case Cause::IniNotAnOrdinaryFile:
        return ZARVEL_TR_NOOP("zarvel",
                              "Ce n'est pas un fichier ordinaire (un dossier, un tube ou un périphérique ?)");
    case Cause::IniTooLarge:
        return ZARVEL_TR_NOOP("zarvel",
                              "Fichier trop grand (%1 octets ; le programme n'en lit pas plus de %2 Mio)");
    case Cause::IniUnreadable:
        return ZARVEL_TR_NOOP("zarvel", "Lecture du fichier impossible");
    case Cause::IniUnreadableSaid:
        return ZARVEL_TR_NOOP("zarvel", "Lecture du fichier impossible (%1)");
    case Cause::IniLinkToMissingFile:
        return ZARVEL_TR_NOOP("zarvel",
                              "Lecture du fichier impossible (lien symbolique vers un fichier absent)");
    case Cause::ZarvelIniMissing:
        return ZARVEL_TR_NOOP("zarvel", "fichier absent");
    case Cause::ZarvelIniTooLarge:
        return ZARVEL_TR_NOOP("zarvel", "fichier de plus de %1 Mio");
    case Cause::ZarvelIniUnreadable:
        return ZARVEL_TR_NOOP("zarvel", "lecture impossible");
    case Cause::ZarvelIniUnreadableSaid:
        return ZARVEL_TR_NOOP("zarvel", "lecture impossible (%1)");
    case Cause::ZarvelIniLinkToMissingFile:
        return ZARVEL_TR_NOOP("zarvel", "lecture impossible (lien symbolique vers un fichier absent)");
    // Three wordings, chosen by what the problem carries: no args gives the bare sentence, args
    // without a reason gives (%1), and args with a reason gives (%1 : %2), where %2 is the
    // described inner[0].
    case Cause::NoVariablesFolder:
        // Where zarvel.ini was looked for, and why it could not be read, when they are known.
        if (!said)
            return ZARVEL_TR_NOOP("zarvel", "zarvel.ini ne désigne aucun dossier des variables : il faut la "
                                            "clé Variables de la section [Chemins].");
        if (p.inner.empty())
            return ZARVEL_TR_NOOP("zarvel",
                                  "zarvel.ini ne désigne aucun dossier des variables (%1) : il faut "
                                  "la clé Variables de la section [Chemins].");
        return ZARVEL_TR_NOOP("zarvel", "zarvel.ini ne désigne aucun dossier des variables (%1 : %2) : il "
                                        "faut la clé Variables de la section [Chemins].");
    // The user name is %1 in the three wordings. With one argument zarvel.ini is not named; with
    // two it is %2; with a reason as well, the reason becomes %3. Testing the args first matters,
    // because a reason without the second argument would land on %2.
    case Cause::UserNameNotPlain:
        if (p.args.size() < 2)
            return ZARVEL_TR_NOOP("zarvel",
                                  "Le nom d'utilisateur « %1 » de zarvel.ini n'est pas un simple nom "
                                  "de dossier : il ne peut contenir ni séparateur ni « .. ».");
        if (p.inner.empty())
            return ZARVEL_TR_NOOP("zarvel",
                                  "Le nom d'utilisateur « %1 » de zarvel.ini (%2) n'est pas un "
                                  "simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».");
        return ZARVEL_TR_NOOP("zarvel",
                              "Le nom d'utilisateur « %1 » de zarvel.ini (%2 : %3) n'est pas un "
                              "simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».");
    // This message has several lines and is put together in describe(), which returns before
    // calling this function.
    case Cause::VarIniUnread:
        return nullptr;
    }
    return nullptr;
}

} // namespace

// Searches depth first, through reasons nested at any level, and stops at the first match.
bool Problem::mentions(const std::string& text) const {
    // find("") succeeds in any string, so without this test an empty text would count as mentioned
    // as soon as there is one argument.
    if (text.empty())
        return false;
    for (const std::string& a : args)
        if (a.find(text) != std::string::npos)
            return true;
    for (const Problem& p : inner)
        if (p.mentions(text))
            return true;
    return false;
}

// Arguments are copied to the output and never scanned again: "%1 : %2" with "a%2" and "b" gives
// "a%2 : b". Only one digit is read, so "%12" is the first argument followed by a "2".
std::string fillArguments(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder without an argument is left in the text as it stands, as is a "%" not
            // followed by 1 to 9.
            if (n < args.size()) {
                out.append(args[n]);
                // Steps over the digit; the loop's own increment then moves past it to the next
                // character.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Works by recursion: the inner reasons are described with the same translator, then put into the
// outer sentence as ordinary arguments. The three causes that are not a single sentence with
// arguments are handled in the switch, the others through sentenceOf().
std::string describe(const Problem& problem, const Translator& translate) {
    switch (problem.cause) {
    case Cause::None:
        return {};
    case Cause::System:
        // The system's words are passed on as they are, without translation.
        return problem.args.empty() ? std::string() : problem.args.front();
    // Three parts joined by line ends: the file that could not be read, the first reason, and the
    // warning that default values are shown. Without a reason the middle line is empty.
    case Cause::VarIniUnread:
        return said(translate, ZARVEL_TR_NOOP("zarvel", "Le fichier %1 ne peut pas être lu :"),
                    problem.args) +
               "\r\n" + (problem.inner.empty() ? std::string() : describe(problem.inner.front(), translate)) +
               "\r\n" +
               translate(kContext,
                         ZARVEL_TR_NOOP("zarvel", "Les valeurs affichées sont celles par défaut, pas "
                                                  "les vôtres : rien ne sera enregistré."));
    default:
        break;
    }
    // The reasons it carries come after its own texts.
    std::vector<std::string> args = problem.args;
    // The order of the inner problems fixes their numbers: with args of size 1, inner[0] is %2.
    // Since describe() returns finished text, a "%1" within a reason is not filled a second time.
    for (const Problem& p : problem.inner)
        args.push_back(describe(p, translate));
    const char* french = sentenceOf(problem);
    // A null sentence must not reach said(), which hands its source straight to the translator.
    return french ? said(translate, french, std::move(args)) : std::string();
}

// The message depends on how far the save got: nothing written, both files written but not
// synchronised, or the LISP file written without var.ini. The cause itself is described first and
// placed after the opening sentence of whichever message is chosen.
std::string describe(const SaveError& error, const Translator& translate) {
    const std::string reason = describe(error.reason, translate);
    switch (error.kind) {
    // Leaves the switch for the sentence at the end of the function, which names the file that
    // could not be written.
    case SaveError::Kind::NothingWritten:
        break;
    case SaveError::Kind::Refused:
    case SaveError::Kind::Cancelled:
        return translate(kContext, ZARVEL_TR_NOOP("zarvel", "Rien n'a été enregistré.")) + "\r\n" + reason;
    // For this kind error.file fills the place of the folder in the sentence, while for
    // VarIniNotUpdated it fills that of the file left with its old values. Code that sets the kind
    // has to set error.file to match.
    case SaveError::Kind::NotSynced:
        return said(translate,
                    ZARVEL_TR_NOOP("zarvel",
                                   "Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n'a "
                                   "pas pu être synchronisé sur le disque :"),
                    {error.lispFile, error.file}) +
               "\r\n" + reason + "\r\n" +
               translate(kContext, ZARVEL_TR_NOOP(
                                       "zarvel", "Une coupure de courant pourrait encore ramener les anciens "
                                                 "fichiers."));
    case SaveError::Kind::VarIniNotUpdated:
        return said(translate,
                    ZARVEL_TR_NOOP("zarvel",
                                   "Le fichier %1 a été écrit, mais %2 n'a pas pu être mis à jour :"),
                    {error.lispFile, error.file}) +
               "\r\n" + reason + "\r\n" +
               translate(kContext, ZARVEL_TR_NOOP("zarvel", "L'éditeur montrera les anciennes valeurs à sa "
                                                            "prochaine ouverture."));
    }
    // Also the answer for a kind that has no case of its own above.
    return said(translate, ZARVEL_TR_NOOP("zarvel", "Impossible d'écrire le fichier %1"), {error.file}) +
           "\r\n" + reason;
}

// Translates before filling in: the translator is given the fixed French source with its
// placeholders, which is what a translation can be looked up by, and a translation may put %2
// before %1.
std::string said(const Translator& translate, const char* french, const std::vector<std::string>& args) {
    return fillArguments(translate(kContext, french), args);
}

std::string oneLine(std::string text) {
    std::string out;
    for (char c : text) {
        // Dropping the CR makes CR LF give one " - " rather than two. A CR alone disappears
        // without a mark, so "a", CR, "b" becomes "ab".
        if (c == '\r')
            continue;
        // Each LF counts, even at the end or in a row: a blank line between two texts leaves two
        // dashes.
        if (c == '\n')
            out += " - ";
        else
            out += c;
    }
    return out;
}

} // namespace zarvel

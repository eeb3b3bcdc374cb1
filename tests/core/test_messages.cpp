// The core's sentences: every cause said through the translator it is given, whole, with
// its texts put in; the French program says what it always said.
#include "core/environment.h"
#include "core/messages.h"
#include "core/save.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvel {
namespace {

// Marks every sentence it is asked for, so that a text that does not go through it shows.
std::string marking(const char* context, const char* french) {
    EXPECT_STREQ(context, "zarvel");
    return std::string("<T>") + french;
}

TEST(Messages, EveryCauseIsSaidThroughTheTranslatorWithEveryPlaceholderFilled) {
    for (int c = static_cast<int>(Cause::System); c <= static_cast<int>(Cause::VarIniUnread); ++c) {
        const auto cause = static_cast<Cause>(c);
        SCOPED_TRACE(c);
        // As many texts and reasons as any cause takes: each sentence variant has what it needs.
        const Problem problem(cause, {"A1", "A2", "A3"}, {Problem("S")});
        const std::string said = describe(problem, marking);
        ASSERT_FALSE(said.empty());
        if (cause != Cause::System) {
            EXPECT_EQ(said.rfind("<T>", 0), 0u) << said;
        }
        for (std::size_t i = 0; i + 1 < said.size(); ++i)
            EXPECT_FALSE(said[i] == '%' && said[i + 1] >= '1' && said[i + 1] <= '9') << said;
    }
    EXPECT_EQ(describe(Problem(), marking), "");
    EXPECT_EQ(describe(Problem("Input/output error"), marking), "Input/output error");
}

TEST(Messages, TextsPutInAreNotReadAsPlaceholders) {
    // A file name holding "%2" stays as it is.
    EXPECT_EQ(describe(Problem(Cause::LockUnavailable, {"C:\\%2\\lock"}, {Problem("x")}), frenchText),
              "Verrou C:\\%2\\lock : x");
    EXPECT_EQ(fillArguments("%1 et %2, %3", {"%2", "b"}), "%2 et b, %3");
}

// The user folder's problems with and without zarvel.ini's name and reason: each a whole
// sentence, in French the very text the program always gave.
TEST(Messages, TheUserFolderProblemsSayWhereZarvelIniWasLookedFor) {
    struct Case {
        const char* iniFile;
        bool missing;
        const char* user;
        const char* said;
    } cases[] = {
        {"", false, "",
         "zarvel.ini ne désigne aucun dossier des variables : il faut la clé Variables de la "
         "section [Chemins]."},
        {"/w/zarvel.ini", false, "",
         "zarvel.ini ne désigne aucun dossier des variables (/w/zarvel.ini) : il "
         "faut la clé Variables de la section [Chemins]."},
        {"/w/zarvel.ini", true, "",
         "zarvel.ini ne désigne aucun dossier des variables (/w/zarvel.ini : fichier "
         "absent) : il faut la clé Variables de la section [Chemins]."},
        {"", false, "a/b",
         "Le nom d'utilisateur « a/b » de zarvel.ini n'est pas un simple nom de dossier : il "
         "ne peut contenir ni séparateur ni « .. »."},
        {"/w/zarvel.ini", false, "..",
         "Le nom d'utilisateur « .. » de zarvel.ini (/w/zarvel.ini) n'est pas un "
         "simple nom de dossier : il ne peut contenir ni séparateur ni « .. »."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Environment env;
        env.iniFile = c.iniFile;
        if (c.missing)
            env.iniProblem = Problem(Cause::ZarvelIniMissing);
        env.variablesFolder = *c.user ? "/vars" : "";
        env.currentUser = c.user;
        EXPECT_EQ(describe(userFolderProblem(env), frenchText), c.said);
        EXPECT_EQ(describe(userFolderProblem(env), marking).rfind("<T>", 0), 0u);
    }
}

// A failed save's message: what was written, why not, what it means, one line each, each
// through the translator.
TEST(Messages, AFailedSaveIsSaidLineByLine) {
    SaveError error{"/u/var.ini", Problem(Cause::PermissionDenied), SaveError::Kind::VarIniNotUpdated,
                    "/u/VAR_TREI.LSP"};
    EXPECT_EQ(describe(error, frenchText),
              "Le fichier /u/VAR_TREI.LSP a été écrit, mais /u/var.ini n'a pas pu être mis à jour :\r\n"
              "Permission refusée.\r\n"
              "L'éditeur montrera les anciennes valeurs à sa prochaine ouverture.");
    EXPECT_EQ(describe(error, marking),
              "<T>Le fichier /u/VAR_TREI.LSP a été écrit, mais /u/var.ini n'a pas pu être mis à jour :\r\n"
              "<T>Permission refusée.\r\n"
              "<T>L'éditeur montrera les anciennes valeurs à sa prochaine ouverture.");
    error.kind = SaveError::Kind::Cancelled;
    error.reason =
        Problem(Cause::LockUnavailable, {"/u/.var.ini.zarvel-lock"}, {Problem(Cause::LockHeldGivenUp)});
    EXPECT_EQ(describe(error, marking), "<T>Rien n'a été enregistré.\r\n<T>Verrou /u/.var.ini.zarvel-lock : "
                                        "<T>tenu par un autre enregistrement : attente abandonnée");
}

} // namespace
} // namespace zarvel

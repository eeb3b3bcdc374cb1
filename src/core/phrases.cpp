/*
 * Turns a French sentence into its counterpart in one of four languages and puts the caller's
 * texts into it. The French text is itself the lookup key: phraseIn scans the table for it, column
 * picks the wording for the language, and fill replaces the numbered markers. phrase takes the
 * same path with the language held in one process-wide atomic, which setMessageLanguage changes.
 * Rewording a French entry therefore means changing the callers that pass that sentence too, or
 * the lookup misses and the text comes out in French.
 */
#include "core/phrases.h"

#include <atomic>
#include <cassert>

namespace zarvel {

namespace {

// French, English, German, Italian. "%1".."%9" are the texts put in (file names, values,
// the system's words); each translation carries the same ones.
constexpr PhraseEntry kPhrases[] = {
    {"tenu par un autre enregistrement : attente abandonnée", "held by another save: waiting given up",
     "von einer anderen Speicherung belegt: Warten abgebrochen",
     "tenuto da un altro salvataggio: attesa abbandonata"},
    {"propriétaire du fichier impossible à reporter (%1)", "the file's owner cannot be kept (%1)",
     "der Eigentümer der Datei lässt sich nicht übernehmen (%1)",
     "impossibile mantenere il proprietario del file (%1)"},
    {"propriétaire du dossier %1 introuvable (%2)", "the owner of the folder %1 cannot be determined (%2)",
     "der Eigentümer des Ordners %1 lässt sich nicht bestimmen (%2)",
     "impossibile determinare il proprietario della cartella %1 (%2)"},
    {"le dossier %1 est un lien : un administrateur n'écrit pas à travers lui",
     "the folder %1 is a link: an administrator does not write through it",
     "der Ordner %1 ist ein Link: ein Administrator schreibt nicht durch ihn hindurch",
     "la cartella %1 è un collegamento: un amministratore non scrive attraverso di essa"},
    {"%1 n'est pas un dossier", "%1 is not a folder", "%1 ist kein Ordner", "%1 non è una cartella"},
    {"impossible d'agir avec les droits du propriétaire de %1",
     "cannot act with the rights of the owner of %1",
     "kann nicht mit den Rechten des Eigentümers von %1 handeln",
     "impossibile agire con i diritti del proprietario di %1"},
    // What went wrong with a file, as the system said it.
    {"Chemin d'accès introuvable.", "Path not found.", "Der Pfad wurde nicht gefunden.",
     "Percorso non trovato."},
    {"Permission refusée.", "Permission denied.", "Zugriff verweigert.", "Permesso negato."},
    {"Le disque est plein.", "The disk is full.", "Der Datenträger ist voll.", "Il disco è pieno."},
    {"Un dossier porte le nom de ce fichier.", "A folder stands where this file should be.",
     "An der Stelle dieser Datei steht ein Ordner.", "Al posto di questo file c'è una cartella."},
    {"Le fichier est utilisé par un autre programme.", "The file is in use by another program.",
     "Die Datei wird von einem anderen Programm verwendet.", "Il file è in uso da un altro programma."},
    {"Erreur d'écriture (%1)", "Write error (%1)", "Schreibfehler (%1)", "Errore di scrittura (%1)"},
    {"Erreur d'écriture", "Write error", "Schreibfehler", "Errore di scrittura"},
    {"Le fichier deviendrait trop grand (%1 octets ; le programme n'en lit pas plus de %2 Mio)",
     "The file would become too large (%1 bytes; the program reads no more than %2 MiB)",
     "Die Datei würde zu groß (%1 Byte; das Programm liest höchstens %2 MiB)",
     "Il file diventerebbe troppo grande (%1 byte; il programma non ne legge più di %2 MiB)"},
    {"La valeur de %1 (« %2 ») n'est pas un nombre : elle entrerait telle quelle dans le code LISP de %3.",
     "The value of %1 (\"%2\") is not a number: it would go as it is into the LISP code of %3.",
     "Der Wert von %1 („%2“) ist keine Zahl: Er käme unverändert in den LISP-Code von %3.",
     "Il valore di %1 («%2») non è un numero: entrerebbe così com'è nel codice LISP di %3."},
    {"Verrou %1 : %2", "Lock %1: %2", "Sperre %1: %2", "Blocco %1: %2"},
    {"tenu par un autre enregistrement depuis plus de %1 s", "held by another save for more than %1 s",
     "seit mehr als %1 s von einer anderen Speicherung belegt",
     "tenuto da un altro salvataggio da più di %1 s"},
    {"droits du fichier impossibles à reporter (%1)", "the file's permissions cannot be kept (%1)",
     "die Zugriffsrechte der Datei lassen sich nicht übernehmen (%1)",
     "impossibile mantenere i permessi del file (%1)"},
    {"Le lien symbolique %1 mène à un fichier absent (%2)",
     "The symbolic link %1 leads to a missing file (%2)",
     "Die symbolische Verknüpfung %1 führt zu einer fehlenden Datei (%2)",
     "Il collegamento simbolico %1 porta a un file mancante (%2)"},
    {"Le lien symbolique %1 mène à un fichier absent", "The symbolic link %1 leads to a missing file",
     "Die symbolische Verknüpfung %1 führt zu einer fehlenden Datei",
     "Il collegamento simbolico %1 porta a un file mancante"},
    {"lien symbolique vers un fichier absent", "symbolic link to a missing file",
     "symbolische Verknüpfung zu einer fehlenden Datei", "collegamento simbolico a un file mancante"},

    // The message of a failed save.
    {"Rien n'a été enregistré.", "Nothing was saved.", "Nichts wurde gespeichert.",
     "Non è stato salvato nulla."},
    {"Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n'a pas pu être synchronisé sur le "
     "disque :",
     "The files %1 and var.ini were written, but the folder %2 could not be synchronised to the disk:",
     "Die Dateien %1 und var.ini wurden geschrieben, aber der Ordner %2 konnte nicht auf den Datenträger "
     "synchronisiert werden:",
     "I file %1 e var.ini sono stati scritti, ma la cartella %2 non è stata sincronizzata sul disco:"},
    {"Une coupure de courant pourrait encore ramener les anciens fichiers.",
     "A power cut could still bring back the old files.",
     "Ein Stromausfall könnte noch die alten Dateien zurückbringen.",
     "Un'interruzione di corrente potrebbe ancora riportare i vecchi file."},
    {"Le fichier %1 a été écrit, mais %2 n'a pas pu être mis à jour :",
     "The file %1 was written, but %2 could not be updated:",
     "Die Datei %1 wurde geschrieben, aber %2 konnte nicht aktualisiert werden:",
     "Il file %1 è stato scritto, ma %2 non è stato aggiornato:"},
    {"L'éditeur montrera les anciennes valeurs à sa prochaine ouverture.",
     "The editor will show the old values the next time it opens.",
     "Der Editor zeigt beim nächsten Öffnen die alten Werte.",
     "L'editor mostrerà i vecchi valori alla prossima apertura."},
    {"Impossible d'écrire le fichier %1", "Cannot write the file %1",
     "Die Datei %1 kann nicht geschrieben werden", "Impossibile scrivere il file %1"},

    // A var.ini that cannot be read.
    {"Le fichier %1 ne peut pas être lu :", "The file %1 cannot be read:",
     "Die Datei %1 kann nicht gelesen werden:", "Il file %1 non può essere letto:"},
    {"Les valeurs affichées sont celles par défaut, pas les vôtres : rien ne sera enregistré.",
     "The values shown are the defaults, not yours: nothing will be saved.",
     "Die angezeigten Werte sind die Vorgaben, nicht Ihre: Es wird nichts gespeichert.",
     "I valori mostrati sono quelli predefiniti, non i vostri: non verrà salvato nulla."},
    {"Ce n'est pas un fichier ordinaire (un dossier, un tube ou un périphérique ?)",
     "This is not an ordinary file (a folder, a pipe or a device?)",
     "Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät?)",
     "Non è un file normale (una cartella, una pipe o un dispositivo?)"},
    {"Fichier trop grand (%1 octets ; le programme n'en lit pas plus de %2 Mio)",
     "File too large (%1 bytes; the program reads no more than %2 MiB)",
     "Datei zu groß (%1 Byte; das Programm liest höchstens %2 MiB)",
     "File troppo grande (%1 byte; il programma non ne legge più di %2 MiB)"},
    {"Lecture du fichier impossible (%1)", "The file cannot be read (%1)",
     "Die Datei kann nicht gelesen werden (%1)", "Impossibile leggere il file (%1)"},
    {"Lecture du fichier impossible", "The file cannot be read", "Die Datei kann nicht gelesen werden",
     "Impossibile leggere il file"},

    // zarvel.ini.
    {"fichier absent", "no such file", "Datei fehlt", "file mancante"},
    {"ce n'est pas un fichier ordinaire", "not an ordinary file", "keine gewöhnliche Datei",
     "non è un file normale"},
    {"fichier de plus de %1 Mio", "file larger than %1 MiB", "Datei größer als %1 MiB",
     "file più grande di %1 MiB"},
    {"lecture impossible (%1)", "cannot be read (%1)", "nicht lesbar (%1)", "illeggibile (%1)"},
    {"lecture impossible", "cannot be read", "nicht lesbar", "illeggibile"},
    {"zarvel.ini ne désigne aucun dossier des variables%1 : il faut la clé Variables de la section "
     "[Chemins].",
     "zarvel.ini names no variables folder%1: it needs the key Variables of the section [Chemins].",
     "zarvel.ini nennt keinen Variablenordner%1: Es braucht den Schlüssel Variables im Abschnitt [Chemins].",
     "zarvel.ini non indica alcuna cartella delle variabili%1: serve la chiave Variables della sezione "
     "[Chemins]."},
    {"Le nom d'utilisateur « %1 » de zarvel.ini%2 n'est pas un simple nom de dossier : il ne peut contenir "
     "ni "
     "séparateur ni « .. ».",
     "The user name \"%1\" of zarvel.ini%2 is not a plain folder name: it may hold neither a separator nor "
     "\"..\".",
     "Der Benutzername „%1“ in zarvel.ini%2 ist kein einfacher Ordnername: Er darf weder Trennzeichen noch "
     "„..“ "
     "enthalten.",
     "Il nome utente «%1» di zarvel.ini%2 non è un semplice nome di cartella: non può contenere né "
     "separatori né "
     "«..»."},
};

// Shared by the whole process. Being atomic, it can be set on one thread while another composes a
// message, without a data race. Each call of phrase reads it once, so one sentence is never half
// in one language, but a message built from several calls can mix two languages if the setting
// changes between them.
std::atomic<Language> gLanguage{Language::French};

// Returns a pointer to a string literal of the table, valid for the whole run, so the caller has
// nothing to free. The switch has no default on purpose-friendly grounds: compilers can then warn
// when a new Language has no case here.
const char* column(const PhraseEntry& entry, Language language) {
    switch (language) {
    case Language::French:
        return entry.french;
    case Language::English:
        return entry.english;
    case Language::German:
        return entry.german;
    case Language::Italian:
        return entry.italian;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; French keeps
    // the function returning a valid string.
    return entry.french;
}

// "%1".."%9" replaced in one pass: a text put in that holds "%2" stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    // Only a starting size: the arguments may make the result longer, and the string then grows by
    // itself.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A marker is '%' and exactly one digit from 1 to 9, so "%10" reads as "%1" followed by a
        // plain 0. The bound on i + 1 is tested before the next character is read, which lets a
        // text end in '%'. "%0" and a lone '%' are ordinary text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Markers count from 1 and arguments from 0: "%1" gives n = 0, "%9" gives n = 8.
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A marker without an argument stays visible: with two arguments, "%3" gives n = 2,
            // the test fails, and the '%' and then the '3' are copied as they stand. An argument
            // that no marker names is dropped silently.
            if (n < args.size()) {
                // The argument goes straight to the output and the loop goes on in the template,
                // so its content is never scanned for markers. With the arguments "a%2" and "b",
                // "%1 : %2" becomes "a%2 : b".
                out.append(*(args.begin() + n));
                // Steps onto the digit; the loop's own increment then steps past it. Without this
                // the digit would be printed after the argument.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

// The match is exact, case included: "fra" or an empty code gives nullopt, which leaves the choice
// of a fallback to the caller.
std::optional<Language> languageOfCode(std::string_view code) {
    if (code == "FRA")
        return Language::French;
    if (code == "ENG")
        return Language::English;
    if (code == "DEU")
        return Language::German;
    if (code == "ITA")
        return Language::Italian;
    return std::nullopt;
}

// Affects later calls only: phrase returns finished strings, so messages already composed keep
// their language.
void setMessageLanguage(Language language) {
    gLanguage = language;
}

Language messageLanguage() {
    return gLanguage;
}

// Works without reading or changing the shared language. For English, "Verrou %1 : %2" with "a"
// and "b" finds the entry "Lock %1: %2" and returns "Lock a: b". The result is a new string
// holding copies of the arguments, so the views passed in need to live only until the call
// returns.
std::string phraseIn(Language language, std::string_view french,
                     std::initializer_list<std::string_view> args) {
    // The comparison is on the bytes of the whole sentence, markers, accents and punctuation
    // included: "Erreur d'écriture" and "Erreur d'écriture (%1)" are separate entries. The first
    // match wins, so a second entry with the same French text would never be used.
    for (const PhraseEntry& entry : kPhrases)
        if (french == entry.french)
            return fill(column(entry, language), args);
    // Stops a build with assertions on as soon as a sentence is not in the table. With NDEBUG
    // defined the check disappears and the next line answers instead.
    assert(false && "a phrase without its translations");
    return fill(french, args);
}

// The language is read here, at the moment of the call, and passed down by value, so a change made
// during the lookup does not affect this sentence.
std::string phrase(std::string_view french, std::initializer_list<std::string_view> args) {
    return phraseIn(messageLanguage(), french, args);
}

// The span refers to the constant table itself, which lasts as long as the program; nothing is
// copied.
std::span<const PhraseEntry> phraseTable() {
    return kPhrases;
}

} // namespace zarvel

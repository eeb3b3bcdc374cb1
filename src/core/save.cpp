#include "core/save.h"

#include "core/ini.h"
#include "core/lisp_file.h"
#include "core/number_text.h"
#include "core/phrases.h"
#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace zarvel {

namespace {

// What went wrong, in the user's language: each cause the system names in its own phrase,
// another one in the system's own words.
std::string causePhrase(SaveError::Cause cause) {
    switch (cause) {
    case SaveError::Cause::IsAFolder:
        return phrase("Un dossier porte le nom de ce fichier.");
    case SaveError::Cause::PermissionDenied:
        return phrase("Permission refusée.");
    case SaveError::Cause::DiskFull:
        return phrase("Le disque est plein.");
    case SaveError::Cause::PathNotFound:
        return phrase("Chemin d'accès introuvable.");
    case SaveError::Cause::InUse:
        return phrase("Le fichier est utilisé par un autre programme.");
    case SaveError::Cause::Other:
        break;
    }
    return {};
}

// The cause of a failure whose reason carries the system's words, as far as they say.
SaveError::Cause causeOf(const std::string& systemText) {
    switch (platform::failureKindOf(systemText)) {
    case platform::FailureKind::IsAFolder:
        return SaveError::Cause::IsAFolder;
    case platform::FailureKind::PermissionDenied:
        return SaveError::Cause::PermissionDenied;
    case platform::FailureKind::DiskFull:
        return SaveError::Cause::DiskFull;
    case platform::FailureKind::PathNotFound:
        return SaveError::Cause::PathNotFound;
    case platform::FailureKind::InUse:
        return SaveError::Cause::InUse;
    case platform::FailureKind::Other:
        break;
    }
    return SaveError::Cause::Other;
}

// A file operation that failed, with the system's words: the cause they name, in its
// phrase; reason (already in the user's language) for another cause.
SaveError failed(const std::string& file, const std::string& reason, const std::string& systemText) {
    SaveError error{file, reason};
    error.cause = causeOf(systemText);
    error.systemText = systemText;
    if (error.cause != SaveError::Cause::Other)
        error.reason = causePhrase(error.cause);
    return error;
}

SaveError failed(const std::string& file, SaveError::Cause cause) {
    SaveError error{file, causePhrase(cause)};
    error.cause = cause;
    return error;
}

// A write, a close or a rename that failed. A folder in the file's place is said as such
// (Windows calls it "access denied").
SaveError writeFailed(const std::string& file, const std::string& systemText) {
    if (platform::fileInfo(file).kind == platform::FileKind::Folder) {
        SaveError error = failed(file, SaveError::Cause::IsAFolder);
        error.systemText = systemText;
        return error;
    }
    return failed(file,
                  systemText.empty() ? phrase("Erreur d'écriture")
                                     : phrase("Erreur d'écriture (%1)", {systemText}),
                  systemText);
}

bool folderExists(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(platform::toPath(folder), ec);
}

// The folder part of a path, as the platform separates names.
std::string folderOf(const std::string& path) {
    const std::size_t at = path.find_last_of(platform::pathSeparator() == '\\' ? "\\/" : "/");
    return at == std::string::npos ? std::string(".") : path.substr(0, at);
}

bool rowApplies(std::string_view when, const FormReader& form) {
    if (when.empty())
        return true;
    if (when.front() == '!')
        return !form.chosen(when.substr(1));
    return form.chosen(when);
}

std::string joinEntries(const std::vector<std::string>& entries) {
    std::string joined;
    for (const auto& entry : entries) {
        if (&entry != &entries.front())
            joined += ';';
        joined += entry;
    }
    return joined;
}

} // namespace

bool fitsUnquotedLine(std::string_view text, char decimalSeparator) {
    // A number beyond a double's range is no number for a LISP reader either.
    if (readNumber(text, decimalSeparator).status != NumberStatus::Ok)
        return false;
    // The number's own characters only: a separator other than the point or the comma
    // (no locale has one) is not let through either.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
              c == '\t' || (c == decimalSeparator && (c == '.' || c == ','))))
            return false;
    return true;
}

SavePlan composeSave(const ModuleInfo& module, std::span<const SaveRow> rows, const FormReader& form,
                     char decimalSeparator) {
    SavePlan plan;
    plan.lispFile = std::string(module.lispFile);
    const std::string section(module.sectionWritten);

    for (const SaveRow& row : rows) {
        if (!rowApplies(row.when, form))
            continue;
        std::string value;
        switch (row.kind) {
        case LineKind::Fixed:
            plan.lines.emplace_back(row.text);
            value = std::string(row.value);
            break;
        case LineKind::Composed:
            value = form.text(row.control);
            if (!fitsUnquotedLine(value, decimalSeparator))
                plan.refused.push_back({std::string(row.control), std::string(row.iniKey), value});
            plan.lines.push_back(composedLine(row.text, value, row.suffix));
            break;
        case LineKind::Quoted:
            value = row.control.empty() ? std::string(row.value) : form.text(row.control);
            plan.lines.push_back(quotedLine(row.text, value, row.suffix));
            break;
        case LineKind::List: {
            auto entries = form.listEntries(row.control);
            // An empty proposal list is saved with the single entry "Aucun".
            if (entries.empty())
                entries.emplace_back("Aucun");
            plan.lines.push_back(listLine(row.text, entries));
            value = joinEntries(entries);
            break;
        }
        case LineKind::Comment:
            plan.lines.emplace_back(row.text);
            continue;
        }
        if (!row.iniKey.empty())
            plan.iniWrites.push_back({section, std::string(row.iniKey), std::move(value)});
    }
    return plan;
}

namespace {

// What a save does with var.ini, decided before anything is written.
struct IniPlan {
    std::optional<std::string> target; // the file replaced (a link's target)
    std::string bytes;                 // its new content
    std::string failure;               // set: it is left as it is, the LISP file is still written
    SaveError::Cause failureCause = SaveError::Cause::Other;
    std::string failureSystemText;
};

// Reads var.ini (as a load reads it) and applies the writes, or says why var.ini is left
// alone (failure) or why nothing may be written at all (the error).
std::optional<SaveError> planIni(const std::string& iniPath, const SavePlan& plan, IniPlan& ini) {
    // What cannot be read cannot be rewritten without losing its other sections.
    IniFile file = readIniFile(iniPath);
    if (!file.problem.empty()) {
        if (platform::fileInfo(iniPath).kind == platform::FileKind::Folder)
            return failed(iniPath, SaveError::Cause::IsAFolder);
        return failed(iniPath, file.problem, file.problem);
    }
    std::string reason;
    ini.target = platform::writeTarget(iniPath, reason);
    if (!ini.target)
        return failed(iniPath, reason, reason);
    if (platform::isReadOnly(*ini.target)) {
        ini.failureCause = SaveError::Cause::PermissionDenied;
        ini.failure = causePhrase(ini.failureCause);
        return std::nullopt;
    }
    for (const IniWrite& w : plan.iniWrites)
        file.doc.write(w.section, w.key, w.value);
    ini.bytes = file.doc.bytes();
    // A file the program would refuse to read at the next start.
    if (ini.bytes.size() > platform::kMaxFileBytes)
        return SaveError{
            iniPath,
            phrase("Le fichier deviendrait trop grand (%1 octets ; le programme n'en lit pas plus de "
                   "%2 Mio)",
                   {std::to_string(ini.bytes.size()), std::to_string(platform::kMaxFileBytes >> 20)})};
    return std::nullopt;
}

SaveError refusedValueError(const std::string& lispPath, const RefusedValue& value) {
    return SaveError{
        lispPath,
        phrase("La valeur de %1 (« %2 ») n'est pas un nombre : elle entrerait telle quelle dans le "
               "code LISP de %3.",
               {value.key, value.value, lispPath}),
        SaveError::Kind::Refused};
}

} // namespace

std::chrono::milliseconds& saveLockWait() {
    static std::chrono::milliseconds wait{10'000};
    return wait;
}

std::optional<SaveError> commitSave(const Environment& env, const SavePlan& plan) {
    const std::string lispPath = UserFilePath(env, plan.lispFile);
    const std::string iniPath = VarIniPath(env);
    const bool touchIni = !plan.iniWrites.empty();

    // Refusals: nothing is tried.
    if (!plan.refused.empty())
        return refusedValueError(lispPath, plan.refused.front());
    if (const std::string problem = userFolderProblem(env); !problem.empty())
        return SaveError{env.iniFile, problem, SaveError::Kind::Refused};

    // Faults that can be seen beforehand: nothing is written at all.
    if (!folderExists(UserFolder(env)))
        return failed(lispPath, SaveError::Cause::PathNotFound);
    // An administrator saves a user's files with the user's own rights.
    std::string rightsProblem;
    const platform::OwnerRights rights(UserFolder(env), rightsProblem);
    if (!rightsProblem.empty())
        return SaveError{UserFolder(env), rightsProblem, SaveError::Kind::Refused};

    // One save of this user folder at a time, from the read of var.ini to the last rename.
    std::string systemText;
    const std::string lockPath = UserFilePath(env, kLockFileName);
    const std::optional<platform::FileLock> lock = platform::lockFile(lockPath, saveLockWait(), systemText);
    if (!lock) {
        // The lock's own reason (another save holds it, the lock file cannot be made):
        // not that of var.ini.
        SaveError error{iniPath, phrase("Verrou %1 : %2", {lockPath, systemText})};
        error.systemText = systemText;
        return error;
    }

    const std::optional<std::string> lispTarget = platform::writeTarget(lispPath, systemText);
    if (!lispTarget)
        return failed(lispPath, systemText, systemText);
    if (platform::isReadOnly(*lispTarget))
        return failed(lispPath, SaveError::Cause::PermissionDenied);
    IniPlan ini;
    if (touchIni)
        if (auto error = planIni(iniPath, plan, ini))
            return error;
    const bool writeIni = touchIni && ini.failure.empty();

    // Left-overs of an interrupted save go first, then the temporary files are written.
    platform::removeStaleTemps(*lispTarget);
    if (writeIni)
        platform::removeStaleTemps(*ini.target);
    std::optional<platform::TempFile> lispTemp =
        platform::writeTempBeside(*lispTarget, lispFileBytes(plan.lines), systemText);
    if (!lispTemp)
        return writeFailed(lispPath, systemText);
    std::optional<platform::TempFile> iniTemp;
    if (writeIni) {
        iniTemp = platform::writeTempBeside(*ini.target, ini.bytes, systemText);
        if (!iniTemp)
            return writeFailed(iniPath, systemText);
    }

    // Both written whole (a failed close is a failed write) before either is renamed.
    if (!platform::closeTemp(*lispTemp, systemText))
        return writeFailed(lispPath, systemText);
    if (iniTemp && !platform::closeTemp(*iniTemp, systemText))
        return writeFailed(iniPath, systemText);

    // A rename would replace a read-only file: look again right before each one.
    if (platform::isReadOnly(*lispTarget))
        return failed(lispPath, SaveError::Cause::PermissionDenied);
    if (iniTemp && platform::isReadOnly(*ini.target)) {
        iniTemp.reset();
        ini.failureCause = SaveError::Cause::PermissionDenied;
        ini.failure = causePhrase(ini.failureCause);
    }
    if (!platform::replaceWith(*lispTemp, *lispTarget, systemText))
        return writeFailed(lispPath, systemText);
    if (iniTemp && !platform::replaceWith(*iniTemp, *ini.target, systemText)) {
        const SaveError error = writeFailed(iniPath, systemText);
        ini.failure = error.reason;
        ini.failureCause = error.cause;
        ini.failureSystemText = systemText;
    }

    // The renames are made durable.
    std::string syncFolder;
    if (!platform::syncFolderOf(*lispTarget, systemText))
        syncFolder = folderOf(*lispTarget);
    else if (iniTemp && ini.failure.empty() && folderOf(*ini.target) != folderOf(*lispTarget) &&
             !platform::syncFolderOf(*ini.target, systemText))
        syncFolder = folderOf(*ini.target);

    if (touchIni && !ini.failure.empty())
        return SaveError{iniPath,  ini.failure,      SaveError::Kind::VarIniNotUpdated,
                         lispPath, ini.failureCause, ini.failureSystemText};
    if (!syncFolder.empty()) {
        SaveError error = failed(syncFolder, systemText, systemText);
        error.kind = SaveError::Kind::NotSynced;
        error.lispFile = lispPath;
        return error;
    }
    return std::nullopt;
}

std::string saveErrorMessage(const SaveError& error) {
    switch (error.kind) {
    case SaveError::Kind::NothingWritten:
        break;
    case SaveError::Kind::Refused:
        return phrase("Rien n'a été enregistré.") + "\r\n" + error.reason;
    case SaveError::Kind::NotSynced:
        return phrase("Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n'a pas pu être "
                      "synchronisé sur le disque :",
                      {error.lispFile, error.file}) +
               "\r\n" + error.reason + "\r\n" +
               phrase("Une coupure de courant pourrait encore ramener les anciens fichiers.");
    case SaveError::Kind::VarIniNotUpdated:
        return phrase("Le fichier %1 a été écrit, mais %2 n'a pas pu être mis à jour :",
                      {error.lispFile, error.file}) +
               "\r\n" + error.reason + "\r\n" +
               phrase("L'éditeur montrera les anciennes valeurs à sa prochaine ouverture.");
    }
    return phrase("Impossible d'écrire le fichier %1", {error.file}) + "\r\n" + error.reason;
}

} // namespace zarvel

#include "core/save.h"

#include "core/ini.h"
#include "core/lisp_file.h"
#include "core/number_text.h"
#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace zarvel {

namespace {

const std::string kPathNotFound = "Chemin d'accès introuvable";
const std::string kPermissionDenied = "Permission refusée";
const std::string kWriteFailed = "Disque plein ou erreur d'écriture";

// The French reason, with the system's own words after it when there are any.
std::string withSystemText(const std::string& reason, const std::string& systemText) {
    if (systemText.empty())
        return reason;
    return reason + " (" + systemText + ")";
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

// A file operation that failed: the French reason, the system's words and their cause.
SaveError failed(const std::string& file, const std::string& reason, const std::string& systemText) {
    SaveError error{file, reason};
    error.cause = causeOf(systemText);
    error.systemText = systemText;
    return error;
}

SaveError failed(const std::string& file, const std::string& reason, SaveError::Cause cause) {
    SaveError error{file, reason};
    error.cause = cause;
    return error;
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
            return failed(iniPath, file.problem, SaveError::Cause::IsAFolder);
        return failed(iniPath, file.problem, file.problem);
    }
    std::string reason;
    ini.target = platform::writeTarget(iniPath, reason);
    if (!ini.target)
        return failed(iniPath, reason, reason);
    if (platform::isReadOnly(*ini.target)) {
        ini.failure = kPermissionDenied;
        ini.failureCause = SaveError::Cause::PermissionDenied;
        return std::nullopt;
    }
    for (const IniWrite& w : plan.iniWrites)
        file.doc.write(w.section, w.key, w.value);
    ini.bytes = file.doc.bytes();
    // A file the program would refuse to read at the next start.
    if (ini.bytes.size() > platform::kMaxFileBytes)
        return SaveError{iniPath, "Le fichier deviendrait trop grand (" + std::to_string(ini.bytes.size()) +
                                      " octets ; le programme n'en lit pas plus de " +
                                      std::to_string(platform::kMaxFileBytes >> 20) + " Mio)"};
    return std::nullopt;
}

SaveError refusedValueError(const std::string& lispPath, const RefusedValue& value) {
    return SaveError{lispPath,
                     "La valeur de " + value.key + " (« " + value.value +
                         " ») n'est pas un nombre : elle entrerait telle quelle dans le code LISP de " +
                         lispPath + ".",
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
        return failed(lispPath, kPathNotFound, SaveError::Cause::PathNotFound);

    // One save of this user folder at a time, from the read of var.ini to the last rename.
    std::string systemText;
    const std::string lockPath = UserFilePath(env, kLockFileName);
    const std::optional<platform::FileLock> lock = platform::lockFile(lockPath, saveLockWait(), systemText);
    if (!lock)
        return failed(iniPath, "Verrou " + lockPath + " : " + systemText, systemText);

    const std::optional<std::string> lispTarget = platform::writeTarget(lispPath, systemText);
    if (!lispTarget)
        return failed(lispPath, systemText, systemText);
    if (platform::isReadOnly(*lispTarget))
        return failed(lispPath, kPermissionDenied, SaveError::Cause::PermissionDenied);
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
        return failed(lispPath, withSystemText(kWriteFailed, systemText), systemText);
    std::optional<platform::TempFile> iniTemp;
    if (writeIni) {
        iniTemp = platform::writeTempBeside(*ini.target, ini.bytes, systemText);
        if (!iniTemp)
            return failed(iniPath, withSystemText(kWriteFailed, systemText), systemText);
    }

    // Both written whole (a failed close is a failed write) before either is renamed.
    if (!platform::closeTemp(*lispTemp, systemText))
        return failed(lispPath, withSystemText(kWriteFailed, systemText), systemText);
    if (iniTemp && !platform::closeTemp(*iniTemp, systemText))
        return failed(iniPath, withSystemText(kWriteFailed, systemText), systemText);

    // A rename would replace a read-only file: look again right before each one.
    if (platform::isReadOnly(*lispTarget))
        return failed(lispPath, kPermissionDenied, SaveError::Cause::PermissionDenied);
    if (iniTemp && platform::isReadOnly(*ini.target)) {
        iniTemp.reset();
        ini.failure = kPermissionDenied;
        ini.failureCause = SaveError::Cause::PermissionDenied;
    }
    if (!platform::replaceWith(*lispTemp, *lispTarget, systemText))
        return failed(lispPath, withSystemText(kWriteFailed, systemText), systemText);
    if (iniTemp && !platform::replaceWith(*iniTemp, *ini.target, systemText)) {
        ini.failure = withSystemText(kWriteFailed, systemText);
        ini.failureCause = causeOf(systemText);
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
    if (!syncFolder.empty())
        return SaveError{syncFolder, systemText,          SaveError::Kind::NotSynced,
                         lispPath,   causeOf(systemText), systemText};
    return std::nullopt;
}

std::string saveErrorMessage(const SaveError& error) {
    switch (error.kind) {
    case SaveError::Kind::NothingWritten:
        break;
    case SaveError::Kind::Refused:
        return "Rien n'a été enregistré.\r\n" + error.reason;
    case SaveError::Kind::NotSynced:
        return "Les fichiers " + error.lispFile + " et var.ini ont été écrits, mais le dossier " +
               error.file + " n'a pas pu être synchronisé sur le disque :\r\n" + error.reason +
               "\r\nUne coupure de courant pourrait encore ramener les anciens fichiers.";
    case SaveError::Kind::VarIniNotUpdated:
        return "Le fichier " + error.lispFile + " a été écrit, mais " + error.file +
               " n'a pas pu être mis à jour :\r\n" + error.reason +
               "\r\nL'éditeur montrera les anciennes valeurs à sa prochaine ouverture.";
    }
    return "Impossible d'écrire le fichier " + error.file + "\r\n" + error.reason;
}

} // namespace zarvel

#include "core/save.h"

#include "core/ini.h"
#include "core/lisp_file.h"
#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace zarvel {

namespace {

const std::string kPathNotFound = "Chemin d'accès introuvable";
const std::string kPermissionDenied = "Permission refusée";
const std::string kReadFailed = "Lecture du fichier impossible";
const std::string kWriteFailed = "Disque plein ou erreur d'écriture";

// The French reason, with the system's own words after it when there are any.
std::string withSystemText(const std::string& reason, const std::string& systemText) {
    if (systemText.empty())
        return reason;
    return reason + " (" + systemText + ")";
}

bool folderExists(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(platform::toPath(folder), ec);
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

SavePlan composeSave(const ModuleInfo& module, std::span<const SaveRow> rows, const FormReader& form) {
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

std::optional<SaveError> commitSave(const Environment& env, const SavePlan& plan) {
    const std::string lispPath = UserFilePath(env, plan.lispFile);
    const std::string iniPath = VarIniPath(env);
    const bool touchIni = !plan.iniWrites.empty();

    // Everything is composed in memory before any file is touched.
    const std::string lispBytes = lispFileBytes(plan.lines);
    std::string iniBytes;
    if (touchIni) {
        IniDocument ini;
        if (platform::fileExists(iniPath)) {
            auto old = platform::readFile(iniPath);
            // Rewriting a var.ini that could not be read would lose its other sections.
            if (!old)
                return SaveError{iniPath, kReadFailed};
            ini = IniDocument::fromBytes(std::move(*old));
        }
        for (const IniWrite& w : plan.iniWrites)
            ini.write(w.section, w.key, w.value);
        iniBytes = ini.bytes();
    }

    // Faults that can be seen beforehand: nothing is written at all.
    if (!folderExists(UserFolder(env)))
        return SaveError{lispPath, kPathNotFound};
    if (platform::isReadOnly(lispPath))
        return SaveError{lispPath, kPermissionDenied};
    if (touchIni && platform::isReadOnly(iniPath))
        return SaveError{iniPath, kPermissionDenied};

    std::string systemText;
    const auto lispTemp = platform::writeTempBeside(lispPath, lispBytes, systemText);
    if (!lispTemp)
        return SaveError{lispPath, withSystemText(kWriteFailed, systemText)};
    std::optional<std::string> iniTemp;
    if (touchIni) {
        iniTemp = platform::writeTempBeside(iniPath, iniBytes, systemText);
        if (!iniTemp) {
            platform::removeQuietly(*lispTemp);
            return SaveError{iniPath, withSystemText(kWriteFailed, systemText)};
        }
    }
    auto removeTemps = [&] {
        platform::removeQuietly(*lispTemp);
        if (iniTemp)
            platform::removeQuietly(*iniTemp);
    };

    // A rename would replace a read-only file: look again right before each one.
    if (platform::isReadOnly(lispPath)) {
        removeTemps();
        return SaveError{lispPath, kPermissionDenied};
    }
    if (touchIni && platform::isReadOnly(iniPath)) {
        removeTemps();
        return SaveError{iniPath, kPermissionDenied};
    }
    if (!platform::replaceWith(*lispTemp, lispPath, systemText)) {
        removeTemps();
        return SaveError{lispPath, withSystemText(kWriteFailed, systemText)};
    }
    if (iniTemp && !platform::replaceWith(*iniTemp, iniPath, systemText)) {
        platform::removeQuietly(*iniTemp);
        return SaveError{iniPath, withSystemText(kWriteFailed, systemText) + "\r\nLe fichier " + lispPath +
                                      " a déjà été remplacé ; var.ini est resté tel qu'il était."};
    }
    return std::nullopt;
}

std::string saveErrorMessage(const SaveError& error) {
    return "Impossible d'écrire le fichier " + error.file + "\r\n" + error.reason;
}

} // namespace zarvel

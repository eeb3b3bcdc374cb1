// A run of several users takes each user's part of the report from the process that ran him:
// his entry and his errors come as the document's text, which the run writes as it is. The
// document is then byte for byte the one a report that ran every user itself writes, laid
// out as the JSON library lays it out, whatever the values hold (characters above ASCII,
// control characters, bytes of no character, nested lists, empty lists).
#include "cli/report.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel::app::cli {
namespace {

// One user's work as a report records it.
using UserWork = std::function<void(Report&)>;

const std::vector<UserWork>& works() {
    static const std::vector<UserWork> kWorks = {
        [](Report& r) {
            r.openUser("U0");
            r.user()["folder"] = "/office/vars/U0";
            r.add("findings", {{"key", "rec_min_trans"}, {"stored", "-5"}, {"result", "5"}, {"offered", nullptr}});
            r.add("findings", {{"key", "x"}, {"stored", "\xC3\xA9t\xC3\xA9 \x01 \xFF tab\there"}, {"shown", false}});
            r.userStatus("found");
            r.closeUser();
        },
        [](Report& r) {
            r.openUser("U1 \"quoted\"");
            r.error("var.ini", "Impossible de lire /office/vars/U1/var.ini : line\nbreak", "/office/vars/U1/var.ini");
            r.closeUser();
        },
        [](Report& r) {
            r.openUser("U2");
            r.user()["new"] = true;
            r.userStatus("new");
            r.user()["changedFiles"] = Json::array({"VAR_TREI.LSP", "var.ini"});
            r.user()["nested"] = {{"empty", Json::array()}, {"object", Json::object()}, {"list", {1, 2.5, -3}}};
            r.closeUser();
        },
        [](Report& r) {
            r.openUser("U3");
            r.error("refused", "two errors", "", "VTreil");
            r.error("refused", "of one user \xE9", "/f", "VMetal");
            r.closeUser();
        },
    };
    return kWorks;
}

// The document and the lines of a run of every user, each in a report of his own whose part
// the run takes in (through MessagePack, as a run's processes hand it over), or all in the
// run's own report; the run's own entries around them.
struct Written {
    std::string out, err;
};
Written run(bool json, bool inParts) {
    std::ostringstream out, err;
    Report report(json, "check", out, err);
    report.namesUsers = true;
    report.openUser("Own");
    report.error("user-timeout", "Own ne répond pas", "/office/vars/Own");
    report.closeUser();
    for (const UserWork& work : works()) {
        if (!inParts) {
            work(report);
            continue;
        }
        std::ostringstream lines, errorLines;
        Report child(json, "check", lines, errorLines);
        child.namesUsers = true;
        work(child);
        Json part = child.part();
        part["lines"] = lines.str();
        part["errorLines"] = errorLines.str();
        const std::vector<std::uint8_t> bytes = Json::to_msgpack(part);
        report.absorb(Json::from_msgpack(bytes));
    }
    report.error("user-folder", "after the users");
    report.sayCounts([](const char*, const char* text) { return std::string(text); }, true);
    report.finish(2);
    return {out.str(), err.str()};
}

TEST(ReportParts, TheDocumentFromPartsIsTheOneOfAReportThatRanEveryUser) {
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "lines");
        const Written direct = run(json, false);
        const Written parts = run(json, true);
        EXPECT_EQ(parts.out, direct.out);
        EXPECT_EQ(parts.err, direct.err);
        if (!json)
            continue;
        // Laid out as the library dumps it (its bytes of no character replaced).
        const Json doc = Json::parse(direct.out);
        EXPECT_EQ(direct.out, doc.dump(2, ' ', false) + "\n");
        EXPECT_EQ(doc["users"].size(), 5u);
        EXPECT_EQ(doc["errors"].size(), 5u);
        EXPECT_EQ(doc["counts"]["seen"], 5);
        EXPECT_EQ(doc["counts"]["changed"], 1); // U2: new, with changed files
        EXPECT_EQ(doc["counts"]["failed"], 3);
        EXPECT_EQ(doc["users"][1]["findings"][1]["stored"], "\xC3\xA9t\xC3\xA9 \x01 \xEF\xBF\xBD tab\there");
    }
}

} // namespace
} // namespace zarvel::app::cli

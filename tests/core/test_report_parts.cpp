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
// the run takes in (packed and unpacked, as a run's processes hand it over), or all in the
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
        report.absorb(Report::unpacked(Report::packed(std::move(part))));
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

// What a process that stopped half-way hands over is no part: each cut of a packed part, and
// a part with a byte changed in its lengths, unpacks as discarded, never as a part that says less.
TEST(ReportParts, BytesThatAreNoWholePartAreDiscarded) {
    std::ostringstream lines, errorLines;
    Report child(true, "check", lines, errorLines);
    works()[0](child);
    works()[1](child);
    Json part = child.part();
    part["lines"] = "U0 line\n";
    part["errorLines"] = lines.str() + errorLines.str();
    const std::string bytes = Report::packed(part);
    const Json whole = Report::unpacked(bytes);
    ASSERT_FALSE(whole.is_discarded());
    EXPECT_EQ(whole, part);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(Report::unpacked(std::string_view(bytes).substr(0, cut)).is_discarded()) << cut;
    EXPECT_TRUE(Report::unpacked(bytes + "x").is_discarded());
    std::string longer = bytes;
    longer[0] = static_cast<char>(0xFF); // a head longer than the bytes
    EXPECT_TRUE(Report::unpacked(longer).is_discarded());
}

// The error stream writes at once whatever it is given: a report's lines reach it a line at a
// time (one write each, not a write a character), and escaped as a terminal must see them.
class CountedWrites : public std::streambuf {
  public:
    int writes = 0;
    std::string text;

  protected:
    int_type overflow(int_type c) override {
        ++writes;
        text += static_cast<char>(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        ++writes;
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

TEST(ReportParts, EachLineReachesTheErrorStreamInOneWrite) {
    CountedWrites counted;
    std::ostream err(&counted);
    std::ostringstream out;
    {
        Report report(true, "check", out, err); // the lines for people go to the error stream
        report.say() << "U0 : \xC3\xA9t\xC3\xA9, " << 42 << " values\n";
        report.say() << "U1 \x1B[2J \xFF"
                     << "\n";
        report.error("var.ini", "U2 could not be read");
        report.say() << "no end of line";
        report.finish(0);
    }
    EXPECT_EQ(counted.text,
              "U0 : \xC3\xA9t\xC3\xA9, 42 values\nU1 \\x1B[2J \\xFF\nzarvel-vars: U2 could not be read\n"
              "no end of line");
    EXPECT_EQ(counted.writes, 4);
}

} // namespace
} // namespace zarvel::app::cli

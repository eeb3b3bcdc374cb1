// The program's style: under Fusion, group box frames are etched lines that start below
// the frame's title; under another style nothing is replaced.
#include "ui/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zarvel::test {
namespace {

// The rows of a rendered frame where the Mid colour runs over most of the width.
std::vector<int> frameRows(const QImage& image, QColor mid) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == mid.rgb())
                ++run;
        if (run > image.width() * 3 / 4)
            rows.push_back(y);
    }
    return rows;
}

QImage render(QGroupBox& box) {
    box.resize(240, 120);
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image);
    return image;
}

// The style the tests run under (the system's: Fusion on Linux, windowsvista on Windows),
// put back with the program's touch when a test is done with another one.
class StyleKept {
  public:
    StyleKept() {
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        name_ = style->name();
    }
    ~StyleKept() {
        QApplication::setStyle(QStyleFactory::create(name_));
        ui::installProgramStyle();
    }

  private:
    QString name_;
};

TEST(ProgramStyle, GroupBoxFramesAreEtchedLinesBelowTheirTitle) {
    const StyleKept kept;
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ui::installProgramStyle();
    ASSERT_TRUE(qobject_cast<QProxyStyle*>(QApplication::style())) << "Fusion has the program's frames";
    QGroupBox titled("Coffrage");
    titled.setLayout(new QVBoxLayout);
    titled.layout()->addWidget(new QLabel("x"));
    const QImage image = render(titled);
    const QColor mid = titled.palette().color(QPalette::Mid);
    const std::vector<int> rows = frameRows(image, mid);
    // A top and a bottom line: the top one below the title's text.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GE(rows.front(), titled.fontMetrics().height());
    EXPECT_GE(rows.back(), image.height() - 3);
    // Beside each dark line runs a light one.
    EXPECT_EQ(image.pixel(image.width() / 2, rows.front() + 1),
              titled.palette().color(QPalette::Light).rgb());
    // The side lines run from the top line to the bottom one.
    for (int y = rows.front(); y <= rows.back(); ++y)
        ASSERT_EQ(image.pixel(0, y), mid.rgb()) << y;

    // Without a title the frame starts near the top.
    QGroupBox untitled;
    const std::vector<int> bare = frameRows(render(untitled), mid);
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_LT(bare.front(), titled.fontMetrics().height());
}

// A row of buttons squeezed into a small window keeps half a line on each side of each
// caption ("Informazioni", "Cronologia…" in Italian): the row grows instead.
TEST(ProgramStyle, ButtonsKeepRoomBesideTheirCaptions) {
    const StyleKept kept;
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ui::installProgramStyle();
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    std::vector<QPushButton*> buttons;
    for (const char* caption : {"Scegli", "Informazioni", "Cronologia…", "OK", "Annulla"}) {
        buttons.push_back(new QPushButton(QString::fromUtf8(caption), &row));
        layout->addWidget(buttons.back());
    }
    row.resize(10, 10);
    row.resize(row.minimumSizeHint().expandedTo(QSize(10, 10)));
    layout->activate();
    for (QPushButton* b : buttons)
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + b->fontMetrics().height())
            << b->text().toStdString();
}

TEST(ProgramStyle, AnotherStyleIsLeftAsItIs) {
    const StyleKept kept; // back to the tests' style for what follows
    QApplication::setStyle(QStyleFactory::create("Windows"));
    ui::installProgramStyle();
    EXPECT_EQ(qobject_cast<QProxyStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ui::installProgramStyle();
    EXPECT_NE(qobject_cast<QProxyStyle*>(QApplication::style()), nullptr);
}

} // namespace
} // namespace zarvel::test

// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Every control of the sheet against the designed layout, written out here
// on its own so that a wrong entry in the window's layout table shows as a
// difference.

#include "SheetFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace {

enum class Kind { Panel, Label, Link, Image, Edit, Radio, Button };

// A pixelSize of 0 makes controlsFollowTheLayout() pass over the text colour as well as the font,
// as for pnl1 or HelpImg.
struct Font {
    int pixelSize = 0; // 0: the control has no text of its own
    bool bold = false;
    bool underline = false;
};

// The designated initializers in DesignedControls() must follow the order of these fields, so
// moving a field means reordering the table. The defaults describe a visible, unchecked control
// without text.
struct Control {
    QString parent; // "client" for the window's client area
    QString name;
    Kind kind;
    QPoint at;
    QSize size = {}; // of a label: the size its text took in the design's font (a width of 0: not known)
    QString text = {};
    Font font = {};
    QColor colour = {}; // invalid: the style's own text colour
    bool checked = false;
    bool textLeft = false; // radio buttons: the text is left of the button
    bool hidden = false; // hidden at first display
};

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
constexpr bool kBold = true;
constexpr bool kRegular = false;

// The design, one control a line or two.
// clang-format off
std::vector<Control> DesignedControls()
{
    std::vector<Control> c = {
        {.parent = "client", .name = "pnl1", .kind = Kind::Panel, .at = {8, 8}, .size = {809, 153}},
        {.parent = "pnl1", .name = "lbl7", .kind = Kind::Label, .at = {16, 0}, .size = {77, 19},
         .text = "Боец №1", .font = {16, kBold}},
        {.parent = "pnl1", .name = "NameBatleMan1", .kind = Kind::Edit, .at = {16, 24}, .size = {353, 27},
         .text = "Боец №1", .font = {16, kBold}},
        {.parent = "pnl1", .name = "lbl8", .kind = Kind::Label, .at = {432, 0}, .size = {77, 19},
         .text = "Боец №2", .font = {16, kBold}},
        {.parent = "pnl1", .name = "NameBatleMan2", .kind = Kind::Edit, .at = {432, 24}, .size = {353, 27},
         .text = "Боец №2", .font = {16, kBold}},
        {.parent = "pnl1", .name = "lbl1", .kind = Kind::Label, .at = {392, 32}, .size = {20, 18}, .text = "VS",
         .font = {15, kBold}, .colour = kBlue},
        {.parent = "pnl1", .name = "Win1", .kind = Kind::Radio, .at = {104, 72}, .size = {105, 17},
         .text = "Победитель", .font = {13, kBold}, .textLeft = true},
        {.parent = "pnl1", .name = "lbl3", .kind = Kind::Label, .at = {384, 64}, .size = {39, 16},
         .text = "Ничья", .font = {13, kBold}},
        {.parent = "pnl1", .name = "NoWin", .kind = Kind::Radio, .at = {400, 80}, .size = {17, 17}, .text = "",
         .font = {13, kBold}},
        {.parent = "pnl1", .name = "Win2", .kind = Kind::Radio, .at = {584, 72}, .size = {105, 17},
         .text = "Победитель", .font = {13, kBold}},
        {.parent = "pnl1", .name = "lbl17", .kind = Kind::Label, .at = {304, 96}, .size = {183, 19},
         .text = "Соотношение ставок:", .font = {16, kBold}},
        {.parent = "pnl1", .name = "Kurs1", .kind = Kind::Edit, .at = {328, 120}, .size = {41, 26}, .text = "1",
         .font = {15, kBold}},
        {.parent = "pnl1", .name = "lbl18", .kind = Kind::Label, .at = {400, 120}, .size = {9, 29},
         .text = ":", .font = {24, kBold}},
        {.parent = "pnl1", .name = "Kurs2", .kind = Kind::Edit, .at = {432, 120}, .size = {41, 26}, .text = "1",
         .font = {15, kBold}},
    };
    for (int i = 1; i <= 7; ++i) {
        const QString panel = QStringLiteral("pnl%1").arg(i + 1);
        const auto named = [i](const char* pattern) { return QString::fromLatin1(pattern).arg(i); };
        const auto& labels = sheettest::kRowLabels[i - 1];
        c.insert(c.end(), {
            {.parent = "client", .name = panel, .kind = Kind::Panel, .at = {8, 168 + 80 * (i - 1)}, .size = {809, 73}},
            {.parent = panel, .name = labels.player, .kind = Kind::Label, .at = {16, 8}, .size = {84, 18},
             .text = QStringLiteral("Игрок №%1:").arg(i), .font = {15, kBold}},
            {.parent = panel, .name = named("Gamer%1"), .kind = Kind::Edit, .at = {104, 8}, .size = {257, 24},
             .font = {13, kBold}},
            {.parent = panel, .name = labels.stake, .kind = Kind::Label, .at = {16, 40}, .size = {136, 18},
             .text = "Величина ставки:", .font = {15, kBold}},
            {.parent = panel, .name = named("Stavka%1"), .kind = Kind::Edit, .at = {168, 40}, .size = {193, 24},
             .font = {13, kBold}},
            {.parent = panel, .name = labels.choice, .kind = Kind::Label, .at = {416, 8}, .size = {82, 18},
             .text = "Ставка на:", .font = {15, kBold}},
            {.parent = panel, .name = named("Vib%1_1"), .kind = Kind::Radio, .at = {512, 8}, .size = {97, 17},
             .text = "Боец №1", .font = {15, kBold}, .checked = true},
            {.parent = panel, .name = named("Vib%1_2"), .kind = Kind::Radio, .at = {608, 8},
             .size = {i == 2 || i == 3 ? 105 : 97, 17}, .text = "Боец №2", .font = {15, kBold}},
            {.parent = panel, .name = named("Vib%1_3"), .kind = Kind::Radio, .at = {712, 8}, .size = {73, 17},
             .text = "Ничья", .font = {15, kBold}},
            // The result slot: blue for an amount, hidden and empty at start.
            {.parent = panel, .name = labels.status, .kind = Kind::Label, .at = {416, 40}, .text = "", .font = {15, kBold},
             .hidden = true},
            {.parent = panel, .name = named("SummaItog%1"), .kind = Kind::Label, .at = {512, 40}, .text = "",
             .font = {15, kBold}, .colour = kBlue, .hidden = true},
            {.parent = panel, .name = named("Fake%1"), .kind = Kind::Button, .at = {696, 40}, .size = {107, 25},
             .text = "Сбросить ставку", .font = {12, kRegular}},
        });
    }
    c.insert(c.end(), {
        {.parent = "client", .name = "ForClose", .kind = Kind::Button, .at = {824, 168}, .size = {65, 553},
         .text = "Х", .font = {48, kBold}},
        {.parent = "client", .name = "About", .kind = Kind::Button, .at = {824, 8}, .size = {65, 73},
         .text = "About...", .font = {12, kBold}},
        {.parent = "client", .name = "HelpInf", .kind = Kind::Button, .at = {824, 88}, .size = {65, 73}, .text = "?",
         .font = {48, kBold}},
        {.parent = "client", .name = "HelpPanel", .kind = Kind::Panel, .at = {8, 8}, .size = {881, 713},
         .font = {11, kRegular},
         .hidden = true},
        {.parent = "client", .name = "AboutPanel", .kind = Kind::Panel, .at = {8, 8}, .size = {881, 713},
         .font = {11, kRegular},
         .hidden = true},
        {.parent = "HelpPanel", .name = "HelpImg", .kind = Kind::Image, .at = {32, 8}, .size = {817, 697}},
        {.parent = "HelpPanel", .name = "CloseHelpPanel", .kind = Kind::Button, .at = {776, 664}, .size = {99, 41},
         .text = "Вернуться", .font = {16, kBold}},
        {.parent = "AboutPanel", .name = "AboutImg", .kind = Kind::Image, .at = {0, 0}, .size = {881, 713}},
        // The design's width was that of another site's name: only its height compares.
        {.parent = "AboutPanel", .name = "Orvanel", .kind = Kind::Link, .at = {224, 376}, .size = {0, 58},
         .text = "Orvanel.example", .font = {48, kBold, true}, .colour = kRed},
        {.parent = "AboutPanel", .name = "CloseAboutPanel", .kind = Kind::Button, .at = {776, 664}, .size = {99, 41},
         .text = "Вернуться", .font = {16, kBold}},
    });

    return c;
}
// clang-format on

const char* ClassName(Kind kind)
{
    switch (kind) {
    case Kind::Panel:
        return "QFrame";
    case Kind::Label:
    case Kind::Image:
        return "QLabel";
    case Kind::Link:
        return "sheet::LinkLabel";
    case Kind::Edit:
        return "QLineEdit";
    case Kind::Radio:
        return "QRadioButton";
    case Kind::Button:
        return "QPushButton";
    }
    return "";
}

} // namespace

// Lets a Control be a test data column. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Control)

class LayoutTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests but opened and closed around each data row, so what one row changes in
    // the window does not reach the next.
    sheettest::SheetFixture sheet_;

    // The window's controls that take focus, in the order of its focus chain,
    // starting from `first`.
    QStringList FocusChain(const QString& first) const
    {
        QWidget* client = sheet_.Find("client");
        QStringList chain;
        // The focus chain is a ring through the window itself, so the walk ends when it comes back
        // to the form.
        for (QWidget* w = sheet_.form()->nextInFocusChain(); w != sheet_.form(); w = w->nextInFocusChain()) {
            // Visibility is not asked for, so the buttons on the hidden overlays are part of the
            // result too.
            if (client->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                chain << w->objectName();
        }
        // Turns the ring to begin at `first`: with A, B, C, D and first C, the result is C, D, A,
        // B. If `first` is not in the chain, the order is returned as walked, and the comparison
        // then shows it.
        const qsizetype start = chain.indexOf(first);
        return start < 0 ? chain : chain.mid(start) + chain.first(start);
    }

    static QString Text(const QWidget* widget)
    {
        // Panels match none of these casts and give a null string, which compares equal to the
        // empty text in the table. Radio and push buttons share the QAbstractButton case.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            return edit->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        return {};
    }

    // The box of the pixels that differ from the background colour.
    static QRect InkBox(const QImage& image, QRgb background)
    {
        // Starts null, and uniting with a null rectangle gives the other one, so an image without
        // ink returns an empty box. Ink at (3, 2) and (7, 5) gives a box 5 wide and 4 high.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The comparison is exact, so the faint edge pixels of antialiased glyphs count as
                // ink.
                if (image.pixel(x, y) != background)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // A label shows all of its text and is no wider than it, one line high.
    static void VerifyShowsItsText(QLabel* label)
    {
        const QString name = label->objectName();
        // Both images use the same format, so their pixel values can be compared directly. The
        // grab is in device pixels, hence the ratio below.
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        // Takes the corner pixel for the background, which requires that the text does not reach
        // it.
        const QRgb background = shown.pixel(0, 0);
        const QRect shownInk = InkBox(shown, background);

        // The same text drawn with room on every side.
        const QFontMetrics metrics(label->font());
        // One line height of margin keeps glyphs that overhang their advance from being cut. An
        // advance of 60 and a height of 18 give 96 x 54 logical pixels, with the text in the
        // middle third.
        const int room = metrics.height();
        QImage roomy((QSizeF(metrics.horizontalAdvance(label->text()) + 2 * room, 3 * room) * ratio).toSize(),
            QImage::Format_RGB32);
        // Set before the painter begins, so that the drawing below is in logical pixels like the
        // label's own.
        roomy.setDevicePixelRatio(ratio);
        // The label's own background, so that glyph edges blend to the same colours in both
        // images.
        roomy.fill(background);
        QPainter painter(&roomy);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        painter.drawText(room, room + metrics.ascent(), label->text());
        painter.end();
        const QRect fullInk = InkBox(roomy, background);

        QVERIFY2(!shownInk.isEmpty(), qPrintable(name));
        // Text cut off by the label leaves a smaller ink box than the roomy drawing. One device
        // pixel is allowed for rounding.
        QVERIFY2(qAbs(shownInk.width() - fullInk.width()) <= 1 && qAbs(shownInk.height() - fullInk.height()) <= 1,
            qPrintable(QStringLiteral("%1 shows ink of %2 x %3 device pixels of its text's %4 x %5")
                           .arg(name)
                           .arg(shownInk.width())
                           .arg(shownInk.height())
                           .arg(fullInk.width())
                           .arg(fullInk.height())));
        // QRect::right() is the last column inside the box, so this counts the empty columns after
        // the ink: 80 wide with ink up to column 77 leaves 2, within the 3 allowed at ratio 1.
        QVERIFY2(shown.width() - 1 - shownInk.right() <= 3 * ratio,
            qPrintable(QStringLiteral("%1 runs on %2 device pixels after its text")
                           .arg(name)
                           .arg(shown.width() - 1 - shownInk.right())));
    }

    // In the sheet's face, a label's size comes within 6 % (width) and 4 %
    // (height) of the size its text took in the design's font, or 1 pixel.
    static void VerifyDesignedSize(QLabel* label, QSize designed)
    {
        const QString name = label->objectName();
        // Integer arithmetic: a width of 183 at 6 % allows 10 pixels, while a height of 18 at 4 %
        // rounds down to 0 and is raised to 1.
        const auto near = [](int actual, int design, int percent) {
            return qAbs(actual - design) <= qMax(1, design * percent / 100);
        };
        if (designed.width() > 0)
            QVERIFY2(near(label->width(), designed.width(), 6),
                qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(label->width())));
        QVERIFY2(near(label->height(), designed.height(), 4),
            qPrintable(QStringLiteral("%1 is %2 high").arg(name).arg(label->height())));
    }

    // Whether the style puts the radio button's text to the left of its round button.
    static bool TextLeftOfButton(const QRadioButton* radio)
    {
        // The style is asked, since the side follows from the option's layout direction and not
        // from the button's text.
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        // The comparison is strict: in NoWin, 17 wide and without text, a centre at x = 8 is not
        // beyond 17 / 2 = 8 and counts as not left.
        return indicator.center().x() > radio->width() / 2;
    }

private slots:
    // Qt Test runs this before each data row but after the _data function, so the table there
    // cannot draw on the open window.
    void init() { QVERIFY(sheet_.Open()); }

    // A text returned by Close() fails the row that has just run.
    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void controlsFollowTheLayout_data()
    {
        QTest::addColumn<Control>("control");
        // Gives 14 + 7 * 12 + 10 = 108 rows, each named after its control so that a failure says
        // which one is off.
        for (const Control& control : DesignedControls())
            QTest::newRow(qPrintable(control.name)) << control;
    }

    void controlsFollowTheLayout()
    {
        QFETCH(Control, control);
        QWidget* widget = sheet_.Find(control.name);

        QCOMPARE(widget->metaObject()->className(), ClassName(control.kind));
        QCOMPARE(widget->parentWidget()->objectName(), control.parent);
        QCOMPARE(widget->pos(), control.at);
        QCOMPARE(Text(widget), control.text);
        QCOMPARE(widget->isHidden(), control.hidden);

        if (control.font.pixelSize > 0) {
            const QFont font = widget->font();
            QCOMPARE(font.pixelSize(), control.font.pixelSize);
            QCOMPARE(font.bold(), control.font.bold);
            QCOMPARE(QFontInfo(font).bold(), control.font.bold);
            QCOMPARE(font.underline(), control.font.underline);
            const QColor colour = control.colour.isValid()
                ? control.colour
                : QApplication::palette(widget).color(widget->foregroundRole());
            QCOMPARE(widget->palette().color(widget->foregroundRole()), colour);
        }

        if (control.kind == Kind::Label || control.kind == Kind::Link) {
            auto* label = static_cast<QLabel*>(widget);
            QVERIFY(label->textFormat() != Qt::RichText);
            if (!control.text.isEmpty()) {
                VerifyShowsItsText(label);
                SKIP_WITHOUT_SHEET_FACE();
                VerifyDesignedSize(label, control.size);
            }
        } else {
            QCOMPARE(widget->size(), control.size);
        }

        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QCOMPARE(radio->isChecked(), control.checked);
            QCOMPARE(TextLeftOfButton(radio), control.textLeft);
        }
        if (auto* panel = qobject_cast<QFrame*>(widget); panel && control.kind == Kind::Panel) {
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
            QVERIFY(panel->frameWidth() > 0);
        }
    }

    // Every control that takes focus, in the order of the window's focus
    // chain: each panel's controls in their Tab order at the panel's place.
    void focusChainFollowsTheTabOrder()
    {
        QStringList expected = {"NameBatleMan1", "NameBatleMan2", "Kurs1", "Kurs2", "Win1", "Win2", "NoWin"};
        for (int i = 1; i <= 7; ++i) {
            for (const char* name : {"Gamer%1", "Stavka%1", "Vib%1_1", "Vib%1_2", "Vib%1_3", "Fake%1"})
                expected << sheettest::RowName(name, i);
        }
        expected << "ForClose"
                 << "About"
                 << "HelpInf"
                 << "CloseHelpPanel"
                 << "CloseAboutPanel"
                 << "Orvanel";
        QCOMPARE(FocusChain("NameBatleMan1"), expected);
    }

    // A result slot takes the size of what it shows, as its labels did in the
    // design with "Выиграно:" and "Выигрыш".
    void resultSlotsTakeTheirTextsSize()
    {
        auto slot = sheet_.Row(4);
        slot.ShowWon("Выигрыш");
        VerifyShowsItsText(slot.status);
        VerifyShowsItsText(slot.amount);
        SKIP_WITHOUT_SHEET_FACE();
        // The limits work out to a width of 76 to 84 for the status, 70 to 78 for the amount, and
        // a height of 17 to 19 for both.
        VerifyDesignedSize(slot.status, {80, 18});
        VerifyDesignedSize(slot.amount, {74, 18});
    }

    // Nothing of the window shows through the client area between the controls.
    void clientAreaFillsItsBackground()
    {
        QWidget* client = sheet_.Find("client");
        QImage image(client->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Leaving out DrawWindowBackground matters: with it, the background would be drawn even if
        // the client area did not fill its own, and the test could not tell.
        client->render(&image, {}, {}, QWidget::DrawChildren);
        const QColor face = client->palette().color(QPalette::Window);
        // The spots lie in the gaps: the top left margin, the crossing between the panels' right
        // edge at 817 and the side buttons at 824, and the strip between pnl1, ending at 161, and
        // pnl2, starting at 168.
        for (const QPoint spot : {QPoint(3, 3), QPoint(820, 164), QPoint(400, 164)})
            QCOMPARE(image.pixelColor(spot), face);
    }
};

VELMORA_SHEET_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Every control of the sheet against the designed layout, written out here
// on its own so that a wrong entry in the window's layout table shows as a
// difference.

#include "SheetFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

enum class Kind { Panel, Label, Image, Edit, Radio, Button };

struct Font {
    int pixelSize = 0; // 0: the control has no text of its own
    bool bold = false;
    bool underline = false;
};

struct Control {
    QString parent; // "client" for the window's client area
    QString name;
    Kind kind;
    QPoint at;
    QSize size = {}; // empty for labels, which take the size of their text
    QString text = {};
    Font font = {};
    QColor colour = {}; // invalid: the style's own text colour
    int tab = -1; // place in the Tab order among its siblings; -1: not a Tab stop
    bool checked = false;
    bool textLeft = false; // radio buttons: the text is left of the button
    bool hidden = false; // hidden at first display
    int chainIndex = -1; // place in the window's whole focus chain, worked out from `tab`
};

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
constexpr bool kBold = true;
constexpr bool kRegular = false;

// The labels of player row i: player, stake, choice and status.
const char* const kRowLabels[7][4] = {
    {"lbl4", "lbl2", "lbl6", "lbl5"},
    {"lbl9", "lbl11", "lbl10", "lbl12"},
    {"lbl13", "lbl15", "lbl14", "lbl16"},
    {"lbl19", "lbl21", "lbl20", "lbl22"},
    {"lbl23", "lbl25", "lbl24", "lbl26"},
    {"lbl27", "lbl29", "lbl28", "lbl30"},
    {"lbl31", "lbl33", "lbl32", "lbl34"},
};

// The design, one control a line or two.
// clang-format off
std::vector<Control> DesignedControls()
{
    std::vector<Control> c = {
        {.parent = "client", .name = "pnl1", .kind = Kind::Panel, .at = {8, 8}, .size = {809, 153}, .tab = 0},
        {.parent = "pnl1", .name = "lbl7", .kind = Kind::Label, .at = {16, 0}, .text = "Боец №1", .font = {16, kBold}},
        {.parent = "pnl1", .name = "NameBatleMan1", .kind = Kind::Edit, .at = {16, 24}, .size = {353, 27},
         .text = "Боец №1", .font = {16, kBold}, .tab = 0},
        {.parent = "pnl1", .name = "lbl8", .kind = Kind::Label, .at = {432, 0}, .text = "Боец №2", .font = {16, kBold}},
        {.parent = "pnl1", .name = "NameBatleMan2", .kind = Kind::Edit, .at = {432, 24}, .size = {353, 27},
         .text = "Боец №2", .font = {16, kBold}, .tab = 1},
        {.parent = "pnl1", .name = "lbl1", .kind = Kind::Label, .at = {392, 32}, .text = "VS", .font = {15, kBold},
         .colour = kBlue},
        {.parent = "pnl1", .name = "Win1", .kind = Kind::Radio, .at = {104, 72}, .size = {105, 17},
         .text = "Победитель", .font = {13, kBold}, .tab = 4, .textLeft = true},
        {.parent = "pnl1", .name = "lbl3", .kind = Kind::Label, .at = {384, 64}, .text = "Ничья", .font = {13, kBold}},
        {.parent = "pnl1", .name = "NoWin", .kind = Kind::Radio, .at = {400, 80}, .size = {17, 17}, .text = "",
         .font = {13, kBold}, .tab = 6},
        {.parent = "pnl1", .name = "Win2", .kind = Kind::Radio, .at = {584, 72}, .size = {105, 17},
         .text = "Победитель", .font = {13, kBold}, .tab = 5},
        {.parent = "pnl1", .name = "lbl17", .kind = Kind::Label, .at = {304, 96}, .text = "Соотношение ставок:",
         .font = {16, kBold}},
        {.parent = "pnl1", .name = "Kurs1", .kind = Kind::Edit, .at = {328, 120}, .size = {41, 26}, .text = "1",
         .font = {15, kBold}, .tab = 2},
        {.parent = "pnl1", .name = "lbl18", .kind = Kind::Label, .at = {400, 120}, .text = ":", .font = {24, kBold}},
        {.parent = "pnl1", .name = "Kurs2", .kind = Kind::Edit, .at = {432, 120}, .size = {41, 26}, .text = "1",
         .font = {15, kBold}, .tab = 3},
    };
    for (int i = 1; i <= 7; ++i) {
        const QString panel = QStringLiteral("pnl%1").arg(i + 1);
        const auto named = [i](const char* pattern) { return QString::fromLatin1(pattern).arg(i); };
        const auto& labels = kRowLabels[i - 1];
        c.insert(c.end(), {
            {.parent = "client", .name = panel, .kind = Kind::Panel, .at = {8, 168 + 80 * (i - 1)}, .size = {809, 73},
             .tab = i},
            {.parent = panel, .name = labels[0], .kind = Kind::Label, .at = {16, 8},
             .text = QStringLiteral("Игрок №%1:").arg(i), .font = {15, kBold}},
            {.parent = panel, .name = named("Gamer%1"), .kind = Kind::Edit, .at = {104, 8}, .size = {257, 24},
             .font = {13, kBold}, .tab = 0},
            {.parent = panel, .name = labels[1], .kind = Kind::Label, .at = {16, 40}, .text = "Величина ставки:",
             .font = {15, kBold}},
            {.parent = panel, .name = named("Stavka%1"), .kind = Kind::Edit, .at = {168, 40}, .size = {193, 24},
             .font = {13, kBold}, .tab = 1},
            {.parent = panel, .name = labels[2], .kind = Kind::Label, .at = {416, 8}, .text = "Ставка на:",
             .font = {15, kBold}},
            {.parent = panel, .name = named("Vib%1_1"), .kind = Kind::Radio, .at = {512, 8}, .size = {97, 17},
             .text = "Боец №1", .font = {15, kBold}, .tab = 2, .checked = true},
            {.parent = panel, .name = named("Vib%1_2"), .kind = Kind::Radio, .at = {608, 8},
             .size = {i == 2 || i == 3 ? 105 : 97, 17}, .text = "Боец №2", .font = {15, kBold}, .tab = 3},
            {.parent = panel, .name = named("Vib%1_3"), .kind = Kind::Radio, .at = {712, 8}, .size = {73, 17},
             .text = "Ничья", .font = {15, kBold}, .tab = 4},
            // The result slot: blue for an amount, hidden and empty at start.
            {.parent = panel, .name = labels[3], .kind = Kind::Label, .at = {416, 40}, .text = "", .font = {15, kBold},
             .hidden = true},
            {.parent = panel, .name = named("SummaItog%1"), .kind = Kind::Label, .at = {512, 40}, .text = "",
             .font = {15, kBold}, .colour = kBlue, .hidden = true},
            {.parent = panel, .name = named("Fake%1"), .kind = Kind::Button, .at = {696, 40}, .size = {107, 25},
             .text = "Сбросить ставку", .font = {12, kRegular}, .tab = 5},
        });
    }
    c.insert(c.end(), {
        {.parent = "client", .name = "ForClose", .kind = Kind::Button, .at = {824, 168}, .size = {65, 553},
         .text = "Х", .font = {48, kBold}, .tab = 8},
        {.parent = "client", .name = "About", .kind = Kind::Button, .at = {824, 8}, .size = {65, 73},
         .text = "About...", .font = {12, kBold}, .tab = 9},
        {.parent = "client", .name = "HelpInf", .kind = Kind::Button, .at = {824, 88}, .size = {65, 73}, .text = "?",
         .font = {48, kBold}, .tab = 10},
        {.parent = "client", .name = "HelpPanel", .kind = Kind::Panel, .at = {8, 8}, .size = {881, 713},
         .font = {11, kRegular}, .tab = 11,
         .hidden = true},
        {.parent = "client", .name = "AboutPanel", .kind = Kind::Panel, .at = {8, 8}, .size = {881, 713},
         .font = {11, kRegular}, .tab = 12,
         .hidden = true},
        {.parent = "HelpPanel", .name = "HelpImg", .kind = Kind::Image, .at = {32, 8}, .size = {817, 697}},
        {.parent = "HelpPanel", .name = "CloseHelpPanel", .kind = Kind::Button, .at = {776, 664}, .size = {99, 41},
         .text = "Вернуться", .font = {16, kBold}, .tab = 0},
        {.parent = "AboutPanel", .name = "AboutImg", .kind = Kind::Image, .at = {0, 0}, .size = {881, 713}},
        {.parent = "AboutPanel", .name = "Orvanel", .kind = Kind::Label, .at = {224, 376}, .text = "Orvanel.example",
         .font = {48, kBold, true}, .colour = kRed},
        {.parent = "AboutPanel", .name = "CloseAboutPanel", .kind = Kind::Button, .at = {776, 664}, .size = {99, 41},
         .text = "Вернуться", .font = {16, kBold}, .tab = 0},
    });

    // Tab visits the top level in its order and goes into a panel at the
    // panel's place, through the panel's controls in their order.
    std::vector<Control*> stops;
    for (Control& control : c) {
        if (control.tab >= 0 && control.kind != Kind::Panel)
            stops.push_back(&control);
    }
    const auto key = [&c](const Control* control) {
        if (control->parent == "client")
            return std::tuple(control->tab, -1);
        const auto parent = std::find_if(c.begin(), c.end(), [&](const Control& p) { return p.name == control->parent; });
        return std::tuple(parent->tab, control->tab);
    };
    std::stable_sort(stops.begin(), stops.end(), [&](const Control* a, const Control* b) { return key(a) < key(b); });
    for (std::size_t i = 0; i < stops.size(); ++i)
        stops[i]->chainIndex = static_cast<int>(i);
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

Q_DECLARE_METATYPE(Control)

class LayoutTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    // The window's controls that take focus, in the order of its focus chain,
    // starting from `first`.
    QStringList FocusChain(const QString& first) const
    {
        QWidget* client = sheet_.Find("client");
        QStringList chain;
        for (QWidget* w = sheet_.form()->nextInFocusChain(); w != sheet_.form(); w = w->nextInFocusChain()) {
            if (client->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                chain << w->objectName();
        }
        const qsizetype start = chain.indexOf(first);
        return start < 0 ? chain : chain.mid(start) + chain.first(start);
    }

    static QString Text(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            return edit->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        return {};
    }

    // Whether the style puts the radio button's text to the left of its round button.
    static bool TextLeftOfButton(const QRadioButton* radio)
    {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        return indicator.center().x() > radio->width() / 2;
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void controlsFollowTheLayout_data()
    {
        QTest::addColumn<Control>("control");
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

        if (control.kind == Kind::Label) {
            // As wide as the designed font advances its text, one line high.
            QFont designed = widget->font();
            designed.setPixelSize(control.font.pixelSize);
            designed.setBold(control.font.bold);
            designed.setUnderline(control.font.underline);
            const QFontMetrics metrics(designed, widget);
            QCOMPARE(widget->size(), QSize(metrics.horizontalAdvance(control.text), metrics.height()));
        } else {
            QCOMPARE(widget->size(), control.size);
        }

        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QCOMPARE(radio->isChecked(), control.checked);
            QCOMPARE(TextLeftOfButton(radio), control.textLeft);
        }
        if (auto* panel = qobject_cast<QFrame*>(widget); panel && control.kind == Kind::Panel) {
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
            QVERIFY(panel->frameWidth() > 0);
        }

        QCOMPARE(FocusChain("NameBatleMan1").indexOf(control.name), control.chainIndex);
    }

    // Nothing of the window shows through the client area between the controls.
    void clientAreaFillsItsBackground()
    {
        QWidget* client = sheet_.Find("client");
        QImage image(client->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        client->render(&image, {}, {}, QWidget::DrawChildren);
        const QColor face = client->palette().color(QPalette::Window);
        for (const QPoint spot : {QPoint(3, 3), QPoint(820, 164), QPoint(400, 164)})
            QCOMPARE(image.pixelColor(spot), face);
    }
};

VELMORA_SHEET_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

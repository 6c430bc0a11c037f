// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetLayout.h"

#include "HelpLegend.h"
#include "LinkLabel.h"
#include "TextLook.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace sheet {
namespace {

enum class Kind { Panel, Label, Link, Edit, Radio, Button, Image };

struct FontDef {
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

// A label's place is only its corner: the label takes the size of its text.
constexpr QRect At(int x, int y)
{
    return {x, y, 0, 0};
}

constexpr FontDef Bold(int pixelSize)
{
    return {pixelSize, true};
}

// Stores a built control in the field of the Sheet that the handlers use.
using StoreControl = std::function<void(Sheet&, QWidget*)>;

// One control of the sheet.
struct ControlDef {
    QString parent = {}; // a panel's name; empty for the client area
    QString name = {};
    Kind kind = {};
    QRect place = {}; // relative to the parent; a label's is only its corner (At)
    QString text = {};
    FontDef font = {}; // of a panel: what its controls inherit
    int tab = -1; // place in the parent's Tab order; -1 for none
    bool checked = false;
    QColor colour = {}; // the text colour, where it is not the default
    bool overPicture = false; // drawn over a picture: its colour is kept as it is
    bool textLeftOfButton = false;
    Qt::Alignment alignment = {};
    QString accessibleName = {}; // what a screen reader announces, where the text does not say it
    QString accessibleDescription = {};
    StoreControl store = {};
};

template <typename T>
T* CheckedCast(QWidget* widget)
{
    auto* typed = qobject_cast<T*>(widget);
    if (!typed)
        qFatal("layout: %s is not a %s", qPrintable(widget->objectName()), T::staticMetaObject.className());
    return typed;
}

template <typename T>
StoreControl InSheet(T* Sheet::*field)
{
    return [field](Sheet& sheet, QWidget* widget) { sheet.*field = CheckedCast<T>(widget); };
}

template <typename T>
StoreControl InRow(int row, T* PlayerRow::*field)
{
    return [row, field](Sheet& sheet, QWidget* widget) { sheet.Row(row).*field = CheckedCast<T>(widget); };
}

StoreControl InRowChoice(int row, int choice)
{
    return [row, choice](
               Sheet& sheet, QWidget* widget) { sheet.Row(row).vib[choice] = CheckedCast<QRadioButton>(widget); };
}

// The names of each row's labels, by row index.
struct RowLabels {
    const char* player;
    const char* stake;
    const char* choice;
    const char* status;
};

constexpr RowLabels kRowLabels[settle::kRows] = {
    {"lbl4", "lbl2", "lbl6", "lbl5"},
    {"lbl9", "lbl11", "lbl10", "lbl12"},
    {"lbl13", "lbl15", "lbl14", "lbl16"},
    {"lbl19", "lbl21", "lbl20", "lbl22"},
    {"lbl23", "lbl25", "lbl24", "lbl26"},
    {"lbl27", "lbl29", "lbl28", "lbl30"},
    {"lbl31", "lbl33", "lbl32", "lbl34"},
};

// The labels of the player rows centre their text vertically.
constexpr Qt::Alignment kRowLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

void AddFightPanel(std::vector<ControlDef>& controls)
{
    // Out of clang-format's reach: one control to a line or two, every value named.
    // clang-format off
    controls.insert(controls.end(), {
        {.name = "pnl1", .kind = Kind::Panel, .place = {8, 8, 809, 153}, .font = Bold(16), .tab = 0},
        {.parent = "pnl1", .name = "lbl7", .kind = Kind::Label, .place = At(16, 0),
         .text = QString("Боец №1"), .font = Bold(16)},
        {.parent = "pnl1", .name = "NameBatleMan1", .kind = Kind::Edit, .place = {16, 24, 353, 27},
         .text = QString("Боец №1"), .font = Bold(16), .tab = 0,
         .accessibleName = QString("Имя бойца №1"), .store = InSheet(&Sheet::nameBatleMan1)},
        {.parent = "pnl1", .name = "lbl8", .kind = Kind::Label, .place = At(432, 0),
         .text = QString("Боец №2"), .font = Bold(16)},
        {.parent = "pnl1", .name = "NameBatleMan2", .kind = Kind::Edit, .place = {432, 24, 353, 27},
         .text = QString("Боец №2"), .font = Bold(16), .tab = 1,
         .accessibleName = QString("Имя бойца №2"), .store = InSheet(&Sheet::nameBatleMan2)},
        {.parent = "pnl1", .name = "lbl1", .kind = Kind::Label, .place = At(392, 32),
         .text = "VS", .font = Bold(15), .colour = kBlue},
        {.parent = "pnl1", .name = "Win1", .kind = Kind::Radio, .place = {104, 72, 105, 17},
         .text = QString("Победитель"), .font = Bold(13), .tab = 4, .textLeftOfButton = true,
         .accessibleName = QString("Итог боя: победил боец №1"), .store = InSheet(&Sheet::win1)},
        {.parent = "pnl1", .name = "lbl3", .kind = Kind::Label, .place = At(384, 64),
         .text = QString("Ничья"), .font = Bold(13)},
        {.parent = "pnl1", .name = "NoWin", .kind = Kind::Radio, .place = {400, 80, 17, 17},
         .font = Bold(13), .tab = 6,
         .accessibleName = QString("Итог боя: ничья"), .store = InSheet(&Sheet::noWin)},
        {.parent = "pnl1", .name = "Win2", .kind = Kind::Radio, .place = {584, 72, 105, 17},
         .text = QString("Победитель"), .font = Bold(13), .tab = 5,
         .accessibleName = QString("Итог боя: победил боец №2"), .store = InSheet(&Sheet::win2)},
        {.parent = "pnl1", .name = "lbl17", .kind = Kind::Label, .place = At(304, 96),
         .text = QString("Соотношение ставок:"), .font = Bold(16)},
        {.parent = "pnl1", .name = "Kurs1", .kind = Kind::Edit, .place = {328, 120, 41, 26},
         .text = "1", .font = Bold(15), .tab = 2,
         .accessibleName = QString("Соотношение ставок: доля бойца №1"), .store = InSheet(&Sheet::kurs1)},
        {.parent = "pnl1", .name = "lbl18", .kind = Kind::Label, .place = At(400, 120),
         .text = ":", .font = Bold(24)},
        {.parent = "pnl1", .name = "Kurs2", .kind = Kind::Edit, .place = {432, 120, 41, 26},
         .text = "1", .font = Bold(15), .tab = 3,
         .accessibleName = QString("Соотношение ставок: доля бойца №2"), .store = InSheet(&Sheet::kurs2)},
    });
    // clang-format on
}

// Player row `row` (1 to 7) on its own panel; all rows are alike but for
// the width of the second choice in rows 2 and 3.
void AddPlayerRow(std::vector<ControlDef>& controls, int row)
{
    const QString panel = QStringLiteral("pnl%1").arg(row + 1); // pnl1 is the fight panel
    const QString n = QString::number(row);
    const RowLabels& labels = kRowLabels[RowIndex(row)];
    const auto named = [row](const char* text) { return QString(text).arg(row); };
    // Out of clang-format's reach: one control to a line or two, every value named.
    // clang-format off
    controls.insert(controls.end(), {
        {.name = panel, .kind = Kind::Panel, .place = {8, 168 + 80 * RowIndex(row), 809, 73}, .font = Bold(15),
         .tab = row, .accessibleName = named("Игрок №%1"), .store = InRow(row, &PlayerRow::panel)},
        {.parent = panel, .name = labels.player, .kind = Kind::Label, .place = At(16, 8),
         .text = named("Игрок №%1:"), .font = Bold(15), .alignment = kRowLabelAlignment},
        {.parent = panel, .name = "Gamer" + n, .kind = Kind::Edit, .place = {104, 8, 257, 24},
         .font = Bold(13), .tab = 0,
         .accessibleName = named("Игрок №%1: имя"), .store = InRow(row, &PlayerRow::gamer)},
        {.parent = panel, .name = labels.stake, .kind = Kind::Label, .place = At(16, 40),
         .text = QString("Величина ставки:"), .font = Bold(15), .alignment = kRowLabelAlignment},
        {.parent = panel, .name = "Stavka" + n, .kind = Kind::Edit, .place = {168, 40, 193, 24},
         .font = Bold(13), .tab = 1,
         .accessibleName = named("Игрок №%1: величина ставки"), .store = InRow(row, &PlayerRow::stavka)},
        {.parent = panel, .name = labels.choice, .kind = Kind::Label, .place = At(416, 8),
         .text = QString("Ставка на:"), .font = Bold(15), .alignment = kRowLabelAlignment},
        {.parent = panel, .name = "Vib" + n + "_1", .kind = Kind::Radio, .place = {512, 8, 97, 17},
         .text = QString("Боец №1"), .font = Bold(15), .tab = 2, .checked = true,
         .accessibleName = named("Игрок №%1: ставка на бойца №1"), .store = InRowChoice(row, 0)},
        {.parent = panel, .name = "Vib" + n + "_2", .kind = Kind::Radio,
         .place = {608, 8, row == 2 || row == 3 ? 105 : 97, 17},
         .text = QString("Боец №2"), .font = Bold(15), .tab = 3,
         .accessibleName = named("Игрок №%1: ставка на бойца №2"), .store = InRowChoice(row, 1)},
        {.parent = panel, .name = "Vib" + n + "_3", .kind = Kind::Radio, .place = {712, 8, 73, 17},
         .text = QString("Ничья"), .font = Bold(15), .tab = 4,
         .accessibleName = named("Игрок №%1: ставка на ничью"), .store = InRowChoice(row, 2)},
        // The result slot starts empty (and hidden); PlayerRow writes it.
        {.parent = panel, .name = labels.status, .kind = Kind::Label, .place = At(416, 40),
         .font = Bold(15), .alignment = kRowLabelAlignment, .store = InRow(row, &PlayerRow::status)},
        {.parent = panel, .name = "SummaItog" + n, .kind = Kind::Label, .place = At(512, 40),
         .font = Bold(15), .colour = kBlue, .alignment = kRowLabelAlignment, .store = InRow(row, &PlayerRow::amount)},
        {.parent = panel, .name = "Fake" + n, .kind = Kind::Button, .place = {696, 40, 107, 25},
         .text = QString("Сбросить ставку"), .font = {.pixelSize = 12}, .tab = 5,
         .accessibleName = named("Игрок №%1: сбросить ставку"), .store = InRow(row, &PlayerRow::fake)},
    });
    // clang-format on
}

void AddButtonsAndOverlays(std::vector<ControlDef>& controls)
{
    // Out of clang-format's reach: one control to a line or two, every value named.
    // clang-format off
    controls.insert(controls.end(), {
        // "Х" is the Cyrillic capital letter Ha, used as a cross.
        {.name = "ForClose", .kind = Kind::Button, .place = {824, 168, 65, 553}, .text = QString(QChar(0x0425)),
         .font = Bold(48), .tab = 8, .accessibleName = QString("Закрыть программу"),
         .store = InSheet(&Sheet::forClose)},
        {.name = "About", .kind = Kind::Button, .place = {824, 8, 65, 73}, .text = "About...", .font = Bold(12),
         .tab = 9, .accessibleName = QString("О программе"), .store = InSheet(&Sheet::about)},
        {.name = "HelpInf", .kind = Kind::Button, .place = {824, 88, 65, 73}, .text = "?", .font = Bold(48),
         .tab = 10, .accessibleName = QString("Справка"), .store = InSheet(&Sheet::helpInf)},

        {.name = "HelpPanel", .kind = Kind::Panel, .place = {8, 8, 881, 713}, .tab = 11,
         .store = InSheet(&Sheet::helpPanel)},
        {.parent = "HelpPanel", .name = "HelpImg", .kind = Kind::Image, .place = {32, 8, 817, 697},
         .accessibleName = QString("Справка: как заполнить лист ставок"),
         .accessibleDescription = HelpLegend::Description(),
         .store = InSheet(&Sheet::helpImg)},
        {.parent = "HelpPanel", .name = "CloseHelpPanel", .kind = Kind::Button, .place = {776, 664, 99, 41},
         .text = QString("Вернуться"), .font = Bold(16), .tab = 0, .store = InSheet(&Sheet::closeHelpPanel)},

        {.name = "AboutPanel", .kind = Kind::Panel, .place = {8, 8, 881, 713}, .tab = 12,
         .store = InSheet(&Sheet::aboutPanel)},
        {.parent = "AboutPanel", .name = "AboutImg", .kind = Kind::Image, .place = {0, 0, 881, 713},
         .accessibleName = QString("О программе: эта программа сделана специально для сайта Orvanel.example"),
         .store = InSheet(&Sheet::aboutImg)},
        // The link is a Tab stop after "Вернуться", so that Tab from the sheet still reaches that first.
        {.parent = "AboutPanel", .name = "Orvanel", .kind = Kind::Link, .place = At(224, 376),
         .text = "Orvanel.example", .font = {.pixelSize = 48, .bold = true, .underline = true}, .tab = 1,
         .colour = kRed, .overPicture = true, .accessibleName = QString("Сайт Orvanel.example"),
         .store = InSheet(&Sheet::orvanel)},
        {.parent = "AboutPanel", .name = "CloseAboutPanel", .kind = Kind::Button, .place = {776, 664, 99, 41},
         .text = QString("Вернуться"), .font = Bold(16), .tab = 0, .store = InSheet(&Sheet::closeAboutPanel)},
    });
    // clang-format on
}

std::vector<ControlDef> Controls()
{
    std::vector<ControlDef> controls;
    AddFightPanel(controls);
    for (int row = 1; row <= settle::kRows; ++row)
        AddPlayerRow(controls, row);
    AddButtonsAndOverlays(controls);
    return controls;
}

QWidget* Create(const ControlDef& def, QWidget* parent)
{
    switch (def.kind) {
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        return panel;
    }
    case Kind::Label:
        return new QLabel(def.text, parent);
    case Kind::Link: {
        auto* link = new LinkLabel(parent);
        link->setText(def.text);
        return link;
    }
    case Kind::Image: {
        auto* image = new QLabel(parent);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent); // its text is set once it has its font
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case Kind::Radio: {
        auto* radio = new QRadioButton(def.text, parent);
        if (def.textLeftOfButton)
            radio->setLayoutDirection(Qt::RightToLeft);
        radio->setChecked(def.checked);
        return radio;
    }
    case Kind::Button:
        return new QPushButton(def.text, parent);
    }
    qFatal("layout: %s has no kind", qPrintable(def.name));
}

QFont MakeFont(const QFont& face, const FontDef& def)
{
    QFont font(face);
    font.setPixelSize(def.pixelSize);
    font.setBold(def.bold);
    font.setUnderline(def.underline);
    return font;
}

// The global Tab chain: the controls of each panel in the panel's order,
// the panels and the top-level controls in the window's order.
void SetTabOrder(const std::vector<ControlDef>& controls, const QHash<QString, QWidget*>& built)
{
    struct Stop {
        int outer, inner;
        QWidget* widget;
    };
    QHash<QString, int> panelTab;
    std::vector<Stop> stops;
    for (const ControlDef& def : controls) {
        if (def.tab < 0)
            continue;
        if (def.kind == Kind::Panel)
            panelTab.insert(def.name, def.tab);
        else if (def.parent.isEmpty())
            stops.push_back({def.tab, 0, built.value(def.name)});
        else
            stops.push_back({panelTab.value(def.parent), def.tab, built.value(def.name)});
    }
    std::stable_sort(stops.begin(), stops.end(),
        [](const Stop& a, const Stop& b) { return a.outer != b.outer ? a.outer < b.outer : a.inner < b.inner; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

} // namespace

Sheet BuildSheet(QWidget* client, const QFont& face)
{
    client->setFont(MakeFont(face, {}));

    const std::vector<ControlDef> controls = Controls();
    Sheet sheet{.client = client};
    QHash<QString, QWidget*> built;
    for (const ControlDef& def : controls) {
        QWidget* parent = def.parent.isEmpty() ? client : built.value(def.parent);
        QWidget* widget = Create(def, parent);
        widget->setObjectName(def.name);
        built.insert(def.name, widget);
        const QFont font = MakeFont(face, def.font);
        // Setting a font costs a propagation through the children; most
        // controls inherit theirs from the panel.
        if (font != parent->font())
            widget->setFont(font);
        // An edit lays its text out as soon as it gets it: give it the text
        // only now that it has its own font, so it is laid out once.
        if (def.kind == Kind::Edit)
            static_cast<QLineEdit*>(widget)->setText(def.text);
        if (def.colour.isValid() && def.overPicture)
            SetExactTextColour(widget, def.colour);
        else if (def.colour.isValid())
            SetTextColour(widget, def.colour);
        if (!def.accessibleName.isEmpty())
            widget->setAccessibleName(def.accessibleName);
        if (!def.accessibleDescription.isEmpty())
            widget->setAccessibleDescription(def.accessibleDescription);
        widget->setGeometry(def.place);
        if (def.kind == Kind::Label || def.kind == Kind::Link) {
            auto* label = static_cast<QLabel*>(widget);
            if (def.alignment)
                label->setAlignment(def.alignment);
            FitLabel(label);
        }
        if (def.store)
            def.store(sheet, widget);
    }
    SetTabOrder(controls, built);
    return sheet;
}

void FitLabel(QLabel* label)
{
    // As wide as the text advances and one line high; measured directly, as
    // QLabel::sizeHint lays the text out in full for every call.
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    label->resize(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), metrics.height());
}

} // namespace sheet

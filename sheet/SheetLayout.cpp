#include "SheetLayout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <vector>

namespace sheet {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SheetLayout", text);
}

struct RowLabels {
    const char* player;
    const char* stake;
    const char* choice;
    const char* status;
};

constexpr RowLabels kRowLabels[] = {
    {"lbl4", "lbl2", "lbl6", "lbl5"},     {"lbl9", "lbl11", "lbl10", "lbl12"},
    {"lbl13", "lbl15", "lbl14", "lbl16"}, {"lbl19", "lbl21", "lbl20", "lbl22"},
    {"lbl23", "lbl25", "lbl24", "lbl26"}, {"lbl27", "lbl29", "lbl28", "lbl30"},
    {"lbl31", "lbl33", "lbl32", "lbl34"},
};

const QColor kBlue(0, 0, 255);
// The labels of the player rows centre their text vertically.
constexpr Qt::Alignment kRowLabel = Qt::AlignLeft | Qt::AlignVCenter;
const QColor kRed(255, 0, 0);

std::vector<ControlDef> Controls()
{
    std::vector<ControlDef> controls = {
        // A panel's font is only what its controls inherit.
        {"", "pnl1", Kind::Panel, 8, 8, 809, 153, {}, {16, true}},
        {"pnl1", "lbl7", Kind::Label, 16, 0, 77, 19, Tr("Боец №1"), {16, true}},
        {"pnl1", "NameBatleMan1", Kind::Edit, 16, 24, 353, 27, Tr("Боец №1"), {16, true}, {}, false, Tr("Имя бойца №1")},
        {"pnl1", "lbl8", Kind::Label, 432, 0, 77, 19, Tr("Боец №2"), {16, true}},
        {"pnl1", "NameBatleMan2", Kind::Edit, 432, 24, 353, 27, Tr("Боец №2"), {16, true}, {}, false, Tr("Имя бойца №2")},
        {"pnl1", "lbl1", Kind::Label, 392, 32, 20, 18, "VS", {15, true}, kBlue},
        {"pnl1", "Win1", Kind::Radio, 104, 72, 105, 17, Tr("Победитель"), {13, true}, {}, true, Tr("Итог боя: победил боец №1")},
        {"pnl1", "lbl3", Kind::Label, 384, 64, 39, 16, Tr("Ничья"), {13, true}},
        {"pnl1", "NoWin", Kind::Radio, 400, 80, 17, 17, {}, {13, true}, {}, false, Tr("Итог боя: ничья")},
        {"pnl1", "Win2", Kind::Radio, 584, 72, 105, 17, Tr("Победитель"), {13, true}, {}, false, Tr("Итог боя: победил боец №2")},
        {"pnl1", "lbl17", Kind::Label, 304, 96, 183, 19, Tr("Соотношение ставок:"), {16, true}},
        {"pnl1", "Kurs1", Kind::Edit, 328, 120, 41, 26, "1", {15, true}, {}, false, Tr("Соотношение ставок: доля бойца №1")},
        {"pnl1", "lbl18", Kind::Label, 400, 120, 9, 29, ":", {24, true}},
        {"pnl1", "Kurs2", Kind::Edit, 432, 120, 41, 26, "1", {15, true}, {}, false, Tr("Соотношение ставок: доля бойца №2")},
    };
    for (int i = 1; i <= 7; ++i) {
        const QString panel = QStringLiteral("pnl%1").arg(i + 1);
        const RowLabels& labels = kRowLabels[i - 1];
        const QString n = QString::number(i);
        controls.insert(controls.end(), {
            {"", panel, Kind::Panel, 8, 168 + 80 * (i - 1), 809, 73, {}, {15, true}},
            {panel, labels.player, Kind::Label, 16, 8, 84, 18, Tr("Игрок №%1:").arg(i), {15, true}, {}, false, {}, kRowLabel},
            {panel, "Gamer" + n, Kind::Edit, 104, 8, 257, 24, {}, {13, true}, {}, false, Tr("Игрок №%1: имя").arg(i)},
            {panel, labels.stake, Kind::Label, 16, 40, 136, 18, Tr("Величина ставки:"), {15, true}, {}, false, {}, kRowLabel},
            {panel, "Stavka" + n, Kind::Edit, 168, 40, 193, 24, {}, {13, true}, {}, false, Tr("Игрок №%1: величина ставки").arg(i)},
            {panel, labels.choice, Kind::Label, 416, 8, 82, 18, Tr("Ставка на:"), {15, true}, {}, false, {}, kRowLabel},
            {panel, "Vib" + n + "_1", Kind::Radio, 512, 8, 97, 17, Tr("Боец №1"), {15, true}, {}, false, Tr("Игрок №%1: ставка на бойца №1").arg(i)},
            {panel, "Vib" + n + "_2", Kind::Radio, 608, 8, i == 2 || i == 3 ? 105 : 97, 17, Tr("Боец №2"), {15, true}, {}, false, Tr("Игрок №%1: ставка на бойца №2").arg(i)},
            {panel, "Vib" + n + "_3", Kind::Radio, 712, 8, 73, 17, Tr("Ничья"), {15, true}, {}, false, Tr("Игрок №%1: ставка на ничью").arg(i)},
            {panel, labels.status, Kind::Label, 416, 40, 80, 18, Tr("Выиграно:"), {15, true}, {}, false, {}, kRowLabel},
            {panel, "SummaItog" + n, Kind::Label, 512, 40, 74, 18, Tr("Выигрыш"), {15, true}, kBlue, false, {}, kRowLabel},
            {panel, "Fake" + n, Kind::Button, 696, 40, 107, 25, Tr("Сбросить ставку"), {12, false}, {}, false, Tr("Игрок №%1: сбросить ставку").arg(i)},
        });
    }
    controls.insert(controls.end(), {
        {"", "ForClose", Kind::Button, 824, 168, 65, 553, QString(QChar(0x0425)), {48, true}, {}, false, Tr("Закрыть программу")},
        {"", "About", Kind::Button, 824, 8, 65, 73, "About...", {12, true}, {}, false, Tr("О программе")},
        {"", "HelpInf", Kind::Button, 824, 88, 65, 73, "?", {48, true}, {}, false, Tr("Справка")},
        {"", "HelpPanel", Kind::Panel, 8, 8, 881, 713, {}, {}},
        {"HelpPanel", "HelpImg", Kind::Image, 32, 8, 817, 697, {}, {}},
        {"HelpPanel", "CloseHelpPanel", Kind::Button, 776, 664, 99, 41, Tr("Вернуться"), {16, true}},
        {"", "AboutPanel", Kind::Panel, 8, 8, 881, 713, {}, {}},
        {"AboutPanel", "AboutImg", Kind::Image, 0, 0, 881, 713, {}, {}},
        {"AboutPanel", "Orvanel", Kind::Label, 224, 376, 443, 58, "Orvanel.example", {48, true, true}, kRed, false,
         Tr("Сайт Orvanel.example")},
        {"AboutPanel", "CloseAboutPanel", Kind::Button, 776, 664, 99, 41, Tr("Вернуться"), {16, true}},
    });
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
    case Kind::Image: {
        auto* image = new QLabel(parent);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(def.text, parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case Kind::Radio: {
        auto* radio = new QRadioButton(def.text, parent);
        if (def.textLeftOfButton)
            radio->setLayoutDirection(Qt::RightToLeft);
        return radio;
    }
    case Kind::Button:
        return new QPushButton(def.text, parent);
    }
    return nullptr;
}

} // namespace

void FitLabel(QLabel* label)
{
    // As wide as the text advances and one line high; measured directly, as
    // QLabel::sizeHint lays the text out in full for every call.
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    label->resize(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), metrics.height());
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    if (widget->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void BuildSheet(QWidget* client, const QString& fontFamily)
{
    QFont windowFont(fontFamily);
    windowFont.setPixelSize(11);
    client->setFont(windowFont);

    QHash<QString, QWidget*> parents;
    for (const ControlDef& def : Controls()) {
        QWidget* parent = def.parent.isEmpty() ? client : parents.value(def.parent);
        QWidget* widget = Create(def, parent);
        widget->setObjectName(def.name);
        if (def.kind == Kind::Panel)
            parents.insert(def.name, widget);
        QFont font(fontFamily);
        font.setPixelSize(def.font.pixelSize);
        font.setBold(def.font.bold);
        font.setUnderline(def.font.underline);
        // Setting a font costs a propagation through the children; most
        // controls inherit theirs from the panel.
        if (font != parent->font())
            widget->setFont(font);
        if (def.color.isValid())
            SetTextColour(widget, def.color);
        if (!def.accessibleName.isEmpty())
            widget->setAccessibleName(def.accessibleName);
        widget->setGeometry(def.x, def.y, def.w, def.h);
        if (def.kind == Kind::Label) {
            auto* label = static_cast<QLabel*>(widget);
            if (def.alignment)
                label->setAlignment(def.alignment);
            FitLabel(label);
        }
    }
}

QStringList TabOrder()
{
    QStringList order = {"NameBatleMan1", "NameBatleMan2", "Kurs1", "Kurs2", "Win1", "Win2", "NoWin"};
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i);
        order << "Gamer" + n << "Stavka" + n << "Vib" + n + "_1" << "Vib" + n + "_2" << "Vib" + n + "_3"
              << "Fake" + n;
    }
    order << "ForClose" << "About" << "HelpInf" << "CloseHelpPanel" << "CloseAboutPanel";
    return order;
}

} // namespace sheet

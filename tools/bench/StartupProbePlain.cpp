// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The reference for the program's start-up: the sheet's controls (the same
// count and kinds, places and texts, the overlays and result labels hidden)
// built in the plainest way, each given one of the sheet's seven fonts
// directly, without a layout table, a style of its own or any handler.
#include "FirstPaint.h"
#include "SheetFont.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel rectangles
// below whatever the screen's logical DPI.
QFont Font(const QString& family, int pixelSize, bool bold = true)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The widget must already have its parent from its constructor, as nothing here sets one.
// Returning T* rather than QWidget* lets a caller chain calls of the concrete class, such as
// setChecked().
template <typename T>
T* Add(T* widget, const QFont& font, const QRect& place)
{
    widget->setFont(font);
    widget->setGeometry(place);
    return widget;
}

// Takes a point instead of a rectangle: adjustSize() derives the size from the text and font, so
// it has to come after both are set.
QLabel* Label(QWidget* parent, const QString& text, const QFont& font, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* Edit(QWidget* parent, const QString& text, const QFont& font, const QRect& place)
{
    auto* edit = Add(new QLineEdit(parent), font, place);
    edit->setText(text);
    return edit;
}

// Child widgets paint no background of their own by default; the auto fill makes the panel opaque,
// which the two overlays need to cover the controls beneath them.
QFrame* Panel(QWidget* parent, const QRect& place)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(place);
    return panel;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString family = sheet::SheetFontFamily();
    const QFont regular12 = Font(family, 12, false), bold12 = Font(family, 12), bold13 = Font(family, 13),
                bold15 = Font(family, 15), bold16 = Font(family, 16), bold24 = Font(family, 24),
                bold48 = Font(family, 48);

    // On the stack and declared after app, so it is destroyed first and deletes its heap-allocated
    // children with it.
    QWidget window;
    window.setWindowTitle("Velmora");
    auto* scroll = new QScrollArea(&window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the first field takes the focus, as on the sheet
    scroll->setWidgetResizable(true);
    auto* client = new QWidget;
    // The rightmost controls end at x = 824 + 65 = 889. The resizable scroll area stretches the
    // client with the window, but below this width it scrolls sideways instead of squeezing it.
    client->setMinimumSize(889, 0);

    QFrame* fight = Panel(client, {8, 8, 809, 153});
    Label(fight, "Боец №1", bold16, {16, 0});
    Edit(fight, "Боец №1", bold16, {16, 24, 353, 27});
    Label(fight, "Боец №2", bold16, {432, 0});
    Edit(fight, "Боец №2", bold16, {432, 24, 353, 27});
    Label(fight, "VS", bold15, {392, 32});
    Add(new QRadioButton("Победитель", fight), bold13, {104, 72, 105, 17})->setLayoutDirection(Qt::RightToLeft);
    Label(fight, "Ничья", bold13, {384, 64});
    // No text, as the label above names the choice. Radio buttons sharing a parent exclude one
    // another, so this panel's three form one group and each row's three another.
    Add(new QRadioButton(fight), bold13, {400, 80, 17, 17});
    Add(new QRadioButton("Победитель", fight), bold13, {584, 72, 105, 17});
    Label(fight, "Соотношение ставок:", bold16, {304, 96});
    Edit(fight, "1", bold15, {328, 120, 41, 26});
    Label(fight, ":", bold24, {400, 120});
    Edit(fight, "1", bold15, {432, 120, 41, 26});

    for (int row = 1; row <= 7; ++row) {
        // Rows repeat every 80 pixels, 73 high with a gap of 7: row 1 starts at y = 168, row 7 at
        // 168 + 480 = 648 and ends at 721.
        QFrame* panel = Panel(client, {8, 168 + 80 * (row - 1), 809, 73});
        Label(panel, QString("Игрок №%1:").arg(row), bold15, {16, 8});
        Edit(panel, {}, bold13, {104, 8, 257, 24});
        Label(panel, "Величина ставки:", bold15, {16, 40});
        Edit(panel, {}, bold13, {168, 40, 193, 24});
        Label(panel, "Ставка на:", bold15, {416, 8});
        Add(new QRadioButton("Боец №1", panel), bold15, {512, 8, 97, 17})->setChecked(true);
        Add(new QRadioButton("Боец №2", panel), bold15, {608, 8, 97, 17});
        Add(new QRadioButton("Ничья", panel), bold15, {712, 8, 73, 17});
        // An explicit hide() outlasts window.show(), which shows only children not hidden this
        // way.
        Label(panel, {}, bold15, {416, 40})->hide();
        Label(panel, {}, bold15, {512, 40})->hide();
        Add(new QPushButton("Сбросить ставку", panel), regular12, {696, 40, 107, 25});
    }

    // The height spans all seven rows: 7 * 80 - 7 = 553, from 168 to 721.
    Add(new QPushButton(QString(QChar(0x0425)), client), bold48, {824, 168, 65, 553});
    Add(new QPushButton("About...", client), bold12, {824, 8, 65, 73});
    Add(new QPushButton("?", client), bold48, {824, 88, 65, 73});
    // Later siblings stack above earlier ones, so the overlays are created after the controls they
    // cover.
    QFrame* help = Panel(client, {8, 8, 881, 713});
    new QLabel(help);
    Add(new QPushButton("Вернуться", help), bold16, {776, 664, 99, 41});
    help->hide();
    QFrame* about = Panel(client, {8, 8, 881, 713});
    new QLabel(about);
    Label(about, "Orvanel.example", bold48, {224, 376});
    Add(new QPushButton("Вернуться", about), bold16, {776, 664, 99, 41});
    about->hide();

    // The scroll area takes ownership of the client here, which had no parent until now. Set
    // before the window is shown, the client becomes visible along with it.
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    window.setGeometry(218, 146, 916, 773);
    // Constructed before show(), so that it exists by the time the window can get its first paint
    // event.
    new FirstPaint(&window);
    window.show();
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Draws the program's pictures from its own source: the help picture (a
// rendering of the real sheet with numbered frames and a legend), the About
// picture, each also at twice the density for scaled screens, the icon, and
// the Windows installer's side and header pictures.
// Usage: draw_pictures RESOURCES_FOLDER
#include "HelpLegend.h"
#include "SheetFont.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionButton>

#include <iterator>

namespace {

// What a control shows, in the client area's coordinates: a radio button only
// its indicator and text (its geometry may run on under its neighbour), any
// other control its geometry.
QRect Shown(const QWidget* client, const QWidget* widget)
{
    const QPoint place = widget->mapTo(client, QPoint(0, 0));
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio).translated(place);
    }
    return QRect(place, widget->size());
}

// The controls the screenshot shows, by name: the visible ones with a face of
// their own (panels only hold them).
QHash<QString, QRect> ShownControls(const QWidget* client, const QRect& shot)
{
    QHash<QString, QRect> controls;
    for (const QWidget* widget : client->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (qobject_cast<const QFrame*>(widget) && !label)
            continue;
        if (!widget->isVisibleTo(client) || (label && label->text().isEmpty()))
            continue;
        const QRect rect = Shown(client, widget);
        if (rect.intersects(shot))
            controls.insert(widget->objectName(), rect);
    }
    return controls;
}

// A frame or a number drawn over the screenshot, and the controls it points at.
struct Mark {
    QString what;
    int item;
    QRect rect;
    QStringList pointsAt;
};

// A mark may cover only the controls it points at (a number none), and no
// mark of another item.
QStringList CoverFaults(const QList<Mark>& marks, const QHash<QString, QRect>& controls)
{
    QStringList faults;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const Mark& mark = marks[i];
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            if (!mark.pointsAt.contains(control.key()) && mark.rect.intersects(control.value()))
                faults << QStringLiteral("%1 covers %2").arg(mark.what, control.key());
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (marks[j].item != mark.item && mark.rect.intersects(marks[j].rect))
                faults << QStringLiteral("%1 covers %2").arg(mark.what, marks[j].what);
        }
    }
    return faults;
}

enum class Side { Right, Left, Below };

// Where an item's number goes beside its (last) frame, as the rectangle its
// ink fills, kept a few pixels off the frame.
QRect NumberPlace(const QRect& frame, const QSize& ink, Side side)
{
    constexpr int gap = 3;
    QRect place(QPoint(0, 0), ink);
    switch (side) {
    case Side::Right:
        place.moveCenter(QPoint(0, frame.center().y()));
        place.moveLeft(frame.right() + gap);
        break;
    case Side::Left:
        place.moveCenter(QPoint(0, frame.center().y()));
        place.moveRight(frame.left() - gap);
        break;
    case Side::Below:
        place.moveCenter(QPoint(frame.center().x(), 0));
        place.moveTop(frame.bottom() + gap);
        break;
    }
    return place;
}

// The client area's rectangle `shot` as the screen shows it at `ratio`
// screen pixels to one of the sheet's.
QPixmap Grab(QWidget* client, const QRect& shot, qreal ratio)
{
    QPixmap pixmap(shot.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    client->render(&pixmap, QPoint(), QRegion(shot));
    return pixmap;
}

// Drawn at `ratio` screen pixels to one of the picture's (1 for the picture
// itself, 2 for its sharp twin on scaled screens).
QImage HelpPicture(const QFont& face, qreal ratio, QStringList& faults)
{
    TForm1 form;
    form.findChild<QLineEdit*>("Kurs1")->setText("2");
    form.findChild<QLineEdit*>("Kurs2")->setText("3");
    form.findChild<QLineEdit*>("Gamer1")->setText("Иванов");
    form.findChild<QLineEdit*>("Stavka1")->setText("6");
    form.findChild<QLineEdit*>("Gamer2")->setText("Петров");
    form.findChild<QLineEdit*>("Stavka2")->setText("12");
    form.findChild<QRadioButton*>("Vib2_2")->setChecked(true);
    form.show();
    form.findChild<QRadioButton*>("Win2")->setChecked(true);
    QApplication::processEvents();
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();

    // The fight panel and the first three rows, as on the screen.
    QWidget* client = form.findChild<QWidget*>("client");
    const QRect shot(8, 8, 809, 393);
    const QPixmap sheet = Grab(client, shot, ratio);

    const QRect picture(0, 0, 819, 693);
    QImage image(picture.size() * ratio, QImage::Format_RGB888);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint origin(5, 4);
    p.drawPixmap(origin, sheet);
    const QPoint toPicture = origin - shot.topLeft();
    QHash<QString, QRect> controls = ShownControls(client, shot);
    for (QRect& rect : controls)
        rect.translate(toPicture);

    // Each frame rings the controls of one entry; controls apart get frames
    // of their own, so that no frame encloses a control between them.
    struct Item {
        QList<QStringList> frames;
        Side number;
        QColor colour;
    };
    const Item items[] = {
        {{{"NameBatleMan1"}, {"NameBatleMan2"}}, Side::Right, QColor(220, 0, 0)},
        {{{"Win2"}}, Side::Right, QColor(255, 140, 0)},
        {{{"Kurs1"}, {"Kurs2"}}, Side::Right, QColor(0, 150, 0)},
        {{{"Gamer1"}}, Side::Right, QColor(0, 0, 230)},
        {{{"Stavka1"}}, Side::Right, QColor(160, 0, 200)},
        // Row 2's draw button lies right beside it and row 3 below.
        {{{"Vib2_2"}}, Side::Below, QColor(0, 170, 190)},
        {{{"lbl5", "SummaItog1"}}, Side::Right, QColor(200, 0, 120)},
        {{{"lbl12", "SummaItog2"}}, Side::Right, QColor(120, 80, 0)},
        {{{"Fake1"}}, Side::Left, QColor(90, 90, 90)},
    };

    QFont numberFont(face);
    numberFont.setPixelSize(24);
    numberFont.setBold(true);
    QFont textFont(face);
    textFont.setPixelSize(15);
    textFont.setBold(true);
    const QFontMetrics numberMetrics(numberFont);

    // The frames' texts, in the order of the items.
    const QStringList legend = sheet::HelpLegend::Items();
    if (legend.size() != std::ssize(items))
        qFatal("the legend has %d texts for %d frames", int(legend.size()), int(std::size(items)));
    constexpr int penWidth = 3;
    QList<Mark> marks;
    int number = 1;
    int y = 406;
    for (const Item& item : items) {
        p.setPen(QPen(item.colour, penWidth));
        p.setBrush(Qt::NoBrush);
        QRect frame;
        for (const QStringList& names : item.frames) {
            QRect ring;
            for (const QString& name : names) {
                if (!controls.contains(name))
                    faults << QStringLiteral("item %1 points at %2, which the screenshot does not show")
                                  .arg(number)
                                  .arg(name);
                ring |= controls.value(name);
            }
            // Close to the ring's controls: a choice button's neighbour starts
            // a few pixels after its text.
            const QRectF path = QRectF(ring).adjusted(-2, -2, 2, 2);
            p.drawRoundedRect(path, 4, 4);
            // The ring's rectangle with the half of the pen outside it.
            const qreal half = penWidth / 2.0;
            frame = path.adjusted(-half, -half, half, half).toAlignedRect();
            marks << Mark{QStringLiteral("frame %1 (%2)").arg(number).arg(names.join('+')), number, frame, names};
        }
        const QString digit = QString::number(number);
        const QRect ink = numberMetrics.tightBoundingRect(digit);
        const QRect place = NumberPlace(frame, ink.size(), item.number);
        p.setFont(numberFont);
        p.drawText(place.topLeft() - ink.topLeft(), digit);
        marks << Mark{QStringLiteral("number %1").arg(number), number, place, {}};
        if (!picture.contains(place))
            faults << QStringLiteral("number %1 lies outside the picture").arg(number);

        p.drawText(QRect(12, y, 36, 28), Qt::AlignCenter, digit);
        p.setPen(Qt::black);
        p.setFont(textFont);
        p.drawText(QRect(52, y, 760, 28), Qt::AlignVCenter | Qt::AlignLeft, legend[number - 1]);
        y += 25;
        ++number;
    }
    faults << CoverFaults(marks, controls);

    // The closing line, its words for "correctly filled" in red; it ends
    // left of where the overlay's "Вернуться" button lies over the picture.
    const auto parts = sheet::HelpLegend::ClosingLine();
    int x = 12;
    y += 6;
    for (int i = 0; i < 3; ++i) {
        p.setPen(i == 1 ? QColor(255, 0, 0) : QColor(Qt::black));
        const QStringList words = parts[i].split(u' ');
        for (qsizetype w = 0; w < words.size(); ++w) {
            const QString word = words[w] + (w + 1 < words.size() ? " " : "");
            const int advance = QFontMetrics(textFont).horizontalAdvance(word);
            if (x + advance > 730) {
                x = 12;
                y += 22;
            }
            p.drawText(QPoint(x, y + 18), word);
            x += advance;
        }
    }
    return image;
}

void DrawEmblem(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    const qreal w = box.width(), h = box.height();
    shield.moveTo(box.left() + w * 0.5, box.top());
    shield.lineTo(box.right(), box.top() + h * 0.15);
    shield.cubicTo(box.right(), box.top() + h * 0.65, box.left() + w * 0.75, box.top() + h * 0.85, box.left() + w * 0.5,
        box.bottom());
    shield.cubicTo(box.left() + w * 0.25, box.top() + h * 0.85, box.left(), box.top() + h * 0.65, box.left(),
        box.top() + h * 0.15);
    shield.closeSubpath();
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(30, 60, 170));
    fill.setColorAt(1, QColor(10, 20, 90));
    p.setBrush(fill);
    p.setPen(QPen(QColor(230, 190, 60), qMax<qreal>(1.0, w / 16)));
    p.drawPath(shield);
    // Two crossed gloves, drawn as rings, and a star above them.
    p.setPen(QPen(QColor(240, 200, 70), qMax<qreal>(1.0, w / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(box.left() + w * 0.2, box.top() + h * 0.4, w * 0.32, h * 0.32));
    p.drawEllipse(QRectF(box.left() + w * 0.48, box.top() + h * 0.4, w * 0.32, h * 0.32));
    QPainterPath star;
    const QPointF c(box.left() + w * 0.5, box.top() + h * 0.24);
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.05 : 0.12) * w;
        const qreal a = M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 70));
    p.drawPath(star);
    p.restore();
}

QImage AboutPicture(const QFont& face, qreal ratio)
{
    QImage image(QSize(880, 713) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sunset over the sea.
    const int horizon = 190, bannerBottom = 260;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(60, 40, 110));
    sky.setColorAt(0.55, QColor(230, 100, 60));
    sky.setColorAt(1, QColor(255, 190, 90));
    p.fillRect(0, 0, 880, horizon, sky);
    QRadialGradient sun(QPointF(600, horizon), 70);
    sun.setColorAt(0, QColor(255, 240, 180));
    sun.setColorAt(1, QColor(255, 160, 60, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(600, horizon), 70, 70);
    QLinearGradient sea(0, horizon, 0, bannerBottom);
    sea.setColorAt(0, QColor(40, 70, 130));
    sea.setColorAt(1, QColor(10, 25, 60));
    p.fillRect(0, horizon, 880, bannerBottom - horizon, sea);
    p.setPen(QPen(QColor(255, 200, 120, 160), 2));
    for (int i = 0; i < 12; ++i) {
        const int y = horizon + 6 + i * 5;
        const int half = 60 - i * 4;
        p.drawLine(600 - half, y, 600 + half, y);
    }
    DrawEmblem(p, QRectF(60, 20, 150, 180));
    QFont title(face);
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 245, 220));
    p.drawText(QRect(240, 40, 600, 100), Qt::AlignLeft | Qt::AlignVCenter, "Velmora");

    // Birch bark below the banner: white with dark lenticels.
    p.fillRect(0, bannerBottom, 880, 713 - bannerBottom, QColor(238, 234, 222));
    QRandomGenerator random(1251);
    for (int i = 0; i < 420; ++i) {
        const int x = random.bounded(880), y = bannerBottom + random.bounded(713 - bannerBottom);
        const int length = 8 + random.bounded(50);
        p.setPen(QPen(QColor(40 + random.bounded(40), 35, 30, 90 + random.bounded(120)), 1 + random.bounded(4)));
        p.drawLine(x, y, x + length, y);
    }
    p.fillRect(0, bannerBottom, 880, 4, QColor(60, 50, 40));

    // The words, in blue capitals, with room for the link at 224, 376.
    QFont words(face);
    words.setPixelSize(34);
    words.setBold(true);
    p.setFont(words);
    p.setPen(QColor(0, 40, 200));
    p.drawText(QRect(0, 282, 880, 40), Qt::AlignCenter, "ЭТА ПРОГРАММА СДЕЛАНА");
    p.drawText(QRect(0, 326, 880, 40), Qt::AlignCenter, "СПЕЦИАЛЬНО ДЛЯ САЙТА");
    return image;
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawEmblem(p, QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92));
    return image;
}

// The installer wizard's pictures, at the sizes its pages leave for them: the
// welcome and finish pages' side picture (164 x 314) is the emblem over the
// shield's own blue with the program's name; the header of the other pages
// (150 x 57) the emblem on the header's white. Bitmaps without alpha: the
// wizard draws them as they are.
QImage WizardSidePicture(const QFont& face)
{
    QImage image(164, 314, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient blue(0, 0, 0, 314);
    blue.setColorAt(0, QColor(30, 60, 170));
    blue.setColorAt(1, QColor(10, 20, 90));
    p.fillRect(image.rect(), blue);
    DrawEmblem(p, QRectF(27, 40, 110, 132));
    QFont name(face);
    name.setPixelSize(28);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(240, 200, 70));
    p.drawText(QRect(0, 196, 164, 40), Qt::AlignCenter, "Velmora");
    return image;
}

QImage WizardHeaderPicture()
{
    QImage image(150, 57, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawEmblem(p, QRectF(104, 4, 41, 49));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: draw_pictures RESOURCES_FOLDER");
    QDir out(argv[1]);
    // A clone without the pictures has none of their folders either.
    out.mkpath("icons");
    out.mkpath("installer");
    const QFont face = sheet::SheetFont();
    QStringList faults;
    const QImage help = HelpPicture(face, 1, faults);
    const QImage sharpHelp = HelpPicture(face, 2, faults);
    for (const QString& fault : faults)
        qCritical("help picture: %s", qPrintable(fault));
    if (!faults.isEmpty())
        return 1;
    // The sharp twins are twice as dense, which their names say ("@2x"): the
    // help picture's as PNG, 7 MB as a bitmap.
    bool ok = help.save(out.filePath("help.bmp"), "BMP");
    ok = sharpHelp.save(out.filePath("help@2x.png"), "PNG") && ok;
    ok = AboutPicture(face, 1).save(out.filePath("about.jpg"), "JPG", 90) && ok;
    ok = AboutPicture(face, 2).save(out.filePath("about@2x.jpg"), "JPG", 90) && ok;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = Icon(size).save(out.filePath(QStringLiteral("icons/velmora-%1.png").arg(size)), "PNG") && ok;
    ok = WizardSidePicture(face).save(out.filePath("installer/wizard-side.bmp"), "BMP") && ok;
    ok = WizardHeaderPicture().save(out.filePath("installer/wizard-header.bmp"), "BMP") && ok;
    return ok ? 0 : 1;
}

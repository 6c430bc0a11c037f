// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetFixture.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QSignalSpy>
#include <QStyleHints>

using sheettest::ShownBox;

class OverlayTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    // Everything the operator entered or was shown on the sheet.
    QStringList State() const
    {
        QStringList state;
        for (QWidget* w : sheet_.form()->findChildren<QWidget*>()) {
            if (sheet_.Find("HelpPanel")->isAncestorOf(w) || sheet_.Find("AboutPanel")->isAncestorOf(w))
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                state << w->objectName() + "=" + edit->text();
            else if (auto* radio = qobject_cast<QRadioButton*>(w))
                state << w->objectName() + (radio->isChecked() ? " on" : " off");
            else if (auto* label = qobject_cast<QLabel*>(w))
                state << w->objectName() + (label->isVisibleTo(sheet_.form()) ? ":" + label->text() : " hidden");
        }
        return state;
    }

    // A control's place in the window.
    QRect WindowRect(const QString& name) const
    {
        const QWidget* control = sheet_.Find(name);
        return {sheet_.WindowPoint(control, {}), control->size()};
    }

    void FillAndSettle()
    {
        sheet_.Retype("Kurs1", "2");
        sheet_.Retype("Kurs2", "3");
        sheet_.Type("Gamer1", "Иванов");
        sheet_.Type("Stavka1", "6");
        sheet_.Type("Stavka2", "12");
        sheet_.Click("Vib2_2");
        sheet_.Click("Win2");
        QCOMPARE(sheet_.Label("SummaItog2")->text(), QString("18"));
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void overlaysKeepTheSheet_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("close");
        // clang-format off
        QTest::newRow("help") << "HelpInf" << "HelpPanel" << "CloseHelpPanel";
        QTest::newRow("about") << "About" << "AboutPanel" << "CloseAboutPanel";
        // clang-format on
    }

    void overlaysKeepTheSheet()
    {
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, close);
        FillAndSettle();
        const QStringList before = State();
        sheet_.Click(open);
        QVERIFY(sheet_.Find(panel)->isVisible());
        QCOMPARE(sheet_.Find(panel)->geometry(), QRect(8, 8, 881, 713));
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(open));
        QCOMPARE(State(), before);
        sheet_.Click(close);
        QVERIFY(!sheet_.Find(panel)->isVisible());
        QCOMPARE(State(), before);
        QVERIFY(sheet_.Find("Win2")->isEnabled());
    }

    void aVisibleOverlayStopsTheMouse()
    {
        sheet_.Type("Stavka1", "5");
        sheet_.Click("HelpInf");
        sheet_.ClickAt(sheet_.Find("Vib1_2"));
        sheet_.ClickAt(sheet_.Find("Fake1"));
        sheet_.ClickAt(sheet_.Find("Win1"));
        QVERIFY(!sheet_.Radio("Vib1_2")->isChecked());
        QVERIFY(!sheet_.Radio("Win1")->isChecked());
        QCOMPARE(sheet_.boxes().Take(), QList<ShownBox>());
        // The overlay's own button is reached.
        sheet_.ClickAt(sheet_.Find("CloseHelpPanel"));
        QVERIFY(!sheet_.Find("HelpPanel")->isVisible());
        sheet_.ClickAt(sheet_.Find("Vib1_2"));
        QVERIFY(sheet_.Radio("Vib1_2")->isChecked());
    }

    void aboutLiesAboveHelpAndTheKeyboardReachesBelow()
    {
        sheet_.Click("About");
        QVERIFY(sheet_.Find("AboutPanel")->isVisible());
        sheet_.ClickAt(sheet_.Find("HelpInf"));
        QVERIFY(!sheet_.Find("HelpPanel")->isVisible());

        QCOMPARE(QApplication::focusWidget(), sheet_.Find("About"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find("HelpInf"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(sheet_.Find("HelpPanel")->isVisible());
        QVERIFY(sheet_.Find("AboutPanel")->isVisible());
        const QPoint middle(450, 380);
        QVERIFY(sheet_.Find("AboutPanel")->isAncestorOf(sheet_.form()->childAt(middle))
            || sheet_.form()->childAt(middle) == sheet_.Find("AboutPanel"));

        sheet_.ClickAt(sheet_.Find("CloseAboutPanel"));
        QVERIFY(!sheet_.Find("AboutPanel")->isVisible());
        QVERIFY(sheet_.Find("HelpPanel")->isVisible());
        QVERIFY(sheet_.Find("HelpPanel")->isAncestorOf(sheet_.form()->childAt(middle))
            || sheet_.form()->childAt(middle) == sheet_.Find("HelpPanel"));
    }

    // Steps through the window as the operator takes them: "click NAME" with
    // the mouse, "key Tab|Backtab|Space", and "typed-at NAME", which types a
    // letter and expects it to have reached NAME, a button, so that no entry
    // changes and no text is selected.
    void closingAnOverlayGivesTheFocusBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        // clang-format off
        QTest::newRow("help by mouse") << QStringList{"click HelpInf", "click CloseHelpPanel", "typed-at HelpInf"};
        QTest::newRow("about by mouse") << QStringList{"click About", "click CloseAboutPanel", "typed-at About"};
        // From the first field Shift+Tab wraps round to "?".
        QTest::newRow("help opened by keyboard") << QStringList{"key Backtab", "key Space", "click CloseHelpPanel", "typed-at HelpInf"};
        QTest::newRow("help by keyboard both ways") << QStringList{"key Backtab", "key Space", "key Tab", "key Space", "typed-at HelpInf"};
        QTest::newRow("about above help") << QStringList{"click About", "key Tab", "key Space", "click CloseAboutPanel", "typed-at About", "click CloseHelpPanel", "typed-at HelpInf"};
        // clang-format on
    }

    void closingAnOverlayGivesTheFocusBack()
    {
        QFETCH(QStringList, steps);
        QWindow* window = sheet_.form()->windowHandle();
        const QStringList before = State();
        for (const QString& step : steps) {
            const QString what = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            if (what == "click") {
                QVERIFY2(sheet_.Find(arg)->isVisible(), qPrintable(arg));
                sheet_.ClickAt(sheet_.Find(arg));
            } else if (what == "key") {
                const Qt::Key key = arg == "Tab" ? Qt::Key_Tab : arg == "Backtab" ? Qt::Key_Backtab : Qt::Key_Space;
                QTest::keyClick(window, key, arg == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                for (auto* edit : sheet_.form()->findChildren<QLineEdit*>())
                    QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->objectName()));
                QTest::keyClick(window, 'x');
                QCOMPARE(State(), before);
                QCOMPARE(QApplication::focusWidget(), sheet_.Find(arg));
            }
        }
    }

    // "Вернуться" lies over "Х" and over the last row's reset button: a
    // double click on it, or a longer burst of clicks (each within the
    // double-click interval of the one before), hides the overlay with its
    // first click, and none of its later presses may press what that
    // uncovered.
    void aBurstPressesNothingItsFirstClickUncovered_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("under");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("gap"); // between presses, in ms
        QTest::addColumn<bool>("drift"); // the later presses the double-click distance right of and below the first
        // clang-format off
        QTest::newRow("help over Х") << "HelpInf" << "CloseHelpPanel" << "ForClose" << 2 << 1 << false;
        QTest::newRow("About over Х") << "About" << "CloseAboutPanel" << "ForClose" << 2 << 1 << false;
        QTest::newRow("help over the last reset") << "HelpInf" << "CloseHelpPanel" << "Fake7" << 2 << 1 << false;
        QTest::newRow("About over the last reset") << "About" << "CloseAboutPanel" << "Fake7" << 2 << 1 << false;
        QTest::newRow("help over Х, 3 clicks 40 ms apart") << "HelpInf" << "CloseHelpPanel" << "ForClose" << 3 << 40 << false;
        QTest::newRow("About over Х, 3 clicks 150 ms apart") << "About" << "CloseAboutPanel" << "ForClose" << 3 << 150 << false;
        QTest::newRow("help over Х, 5 clicks 100 ms apart") << "HelpInf" << "CloseHelpPanel" << "ForClose" << 5 << 100 << false;
        QTest::newRow("About over the last reset, 3 clicks 40 ms apart") << "About" << "CloseAboutPanel" << "Fake7" << 3 << 40 << false;
        QTest::newRow("help over the last reset, 5 clicks 100 ms apart") << "HelpInf" << "CloseHelpPanel" << "Fake7" << 5 << 100 << false;
        QTest::newRow("help over Х, 3 clicks 40 ms apart, drifting") << "HelpInf" << "CloseHelpPanel" << "ForClose" << 3 << 40 << true;
        // clang-format on
    }

    void aBurstPressesNothingItsFirstClickUncovered()
    {
        QFETCH(QString, open);
        QFETCH(QString, back);
        QFETCH(QString, under);
        QFETCH(int, clicks);
        QFETCH(int, gap);
        QFETCH(bool, drift);
        sheet_.Click(open);
        const QRect overlap = WindowRect(back).intersected(WindowRect(under));
        QVERIFY(!overlap.isEmpty());
        const int distance = drift ? QGuiApplication::styleHints()->mouseDoubleClickDistance() : 0;
        const QPoint later = overlap.center() + QPoint(distance, distance);
        QVERIFY(overlap.contains(later));
        QSignalSpy pressed(sheet_.Button(under), &QAbstractButton::pressed);
        QWindow* window = sheet_.form()->windowHandle();
        sheettest::Hand hand;
        for (int i = 0; i < clicks; ++i)
            hand.Click(window, i == 0 ? overlap.center() : later, i * gap);
        QVERIFY(!sheet_.Find(back)->isVisible());
        QCOMPARE(pressed.count(), 0);
        QVERIFY(sheet_.form()->isVisible());
        QCOMPARE(sheet_.boxes().Take(), QList<ShownBox>());
        // The control uncovered takes the next click, an interval after the
        // burst's last: it begins a burst of its own.
        hand.Click(window, overlap.center(), (clicks - 1) * gap + QApplication::doubleClickInterval());
        QCOMPARE(pressed.count(), 1);
        if (under == "ForClose") {
            QTRY_VERIFY(!sheet_.form()->isVisible());
        } else {
            const QList<ShownBox> shown = sheet_.boxes().Take();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, QString("Ставка не назначена!"));
        }
    }

    // Double clicks that stay on one control still reach it: "Х" closes, an
    // edit selects the word under the pointer.
    void aDoubleClickOnOneControlReachesIt()
    {
        sheet_.Type("Gamer1", "Иван Петров");
        QLineEdit* gamer = sheet_.Edit("Gamer1");
        QTest::mouseDClick(sheet_.form()->windowHandle(), Qt::LeftButton, {},
            sheet_.WindowPoint(
                gamer, QPoint(4 + gamer->fontMetrics().horizontalAdvance("Иван") / 2, gamer->height() / 2)));
        QCOMPARE(gamer->selectedText(), QString("Иван"));
        QTest::mouseDClick(sheet_.form()->windowHandle(), Qt::LeftButton, {}, WindowRect("ForClose").center());
        QTRY_VERIFY(!sheet_.form()->isVisible());
    }

    // Also run at factors 1.5 and 2: there the sharp twins are shown, in the
    // screen's own pixels, at the pictures' size on the sheet.
    void overlayPicturesAreShown()
    {
        sheet_.Click("HelpInf");
        sheet_.Click("About");
        const qreal ratio = sheet_.form()->devicePixelRatioF();
        const struct {
            const char* name;
            QSize size;
            const char* plain;
        } pictures[] = {{"HelpImg", {819, 693}, ":/help.bmp"}, {"AboutImg", {880, 713}, ":/about.jpg"}};
        for (const auto& picture : pictures) {
            const QPixmap shown = sheet_.Label(picture.name)->pixmap();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.size(), (QSizeF(picture.size) * ratio).toSize());
            // Unscaled, the picture itself.
            if (ratio == 1.0) {
                QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
                    QImage(picture.plain).convertToFormat(QImage::Format_RGB32));
            }
        }
        QCOMPARE(sheet_.Label("HelpImg")->geometry(), QRect(32, 8, 817, 697));
        QCOMPARE(sheet_.Label("AboutImg")->geometry(), QRect(0, 0, 881, 713));

        // Left of the help picture the panel shows, not the edge of the row
        // panel beneath.
        sheet_.Click("CloseAboutPanel");
        const QImage shot = sheet_.form()->grab().toImage();
        const QPoint bare = sheet_.WindowPoint(sheet_.Find("HelpPanel"), QPoint(16, 240)) * shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(bare), sheet_.Find("HelpPanel")->palette().color(QPalette::Window));
    }

    void theLinkOpensTheMakersPage()
    {
        sheet_.Click("About");
        auto* link = sheet_.Label("Orvanel");
        QCOMPARE(link->pos(), QPoint(224, 376));
        QVERIFY(link->text().endsWith(".example", Qt::CaseInsensitive));
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(255, 0, 0));
        QCOMPARE(link->font().pixelSize(), 48);
        QVERIFY(link->font().bold() && link->font().underline());
        QVERIFY(!link->autoFillBackground());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));

        sheet_.ClickAt(link);
        QCOMPARE(sheet_.opened(), QList<QUrl>{QUrl("https://orvanel.example/")});
        QCOMPARE(sheet_.boxes().Take(), QList<ShownBox>());
        QVERIFY(sheet_.Find("AboutPanel")->isVisible());
    }

    void pictureResources_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("help") << ":/help.bmp" << QByteArray("bmp") << QSize(819, 693);
        QTest::newRow("about") << ":/about.jpg" << QByteArray("jpeg") << QSize(880, 713);
        QTest::newRow("sharp help") << ":/help@2x.png" << QByteArray("png") << QSize(1638, 1386);
        QTest::newRow("sharp about") << ":/about@2x.jpg" << QByteArray("jpeg") << QSize(1760, 1426);
        QTest::newRow("icon 32") << ":/icons/velmora-32.png" << QByteArray("png") << QSize(32, 32);
        QTest::newRow("icon 256") << ":/icons/velmora-256.png" << QByteArray("png") << QSize(256, 256);
    }

    void pictureResources()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), size);
        QVERIFY(!reader.read().isNull());
    }

    // The mean difference of two pictures of one size, per colour channel.
    static double Difference(const QImage& a, const QImage& b)
    {
        const QImage one = a.convertToFormat(QImage::Format_RGB32);
        const QImage two = b.convertToFormat(QImage::Format_RGB32);
        qint64 sum = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb p = one.pixel(x, y), q = two.pixel(x, y);
                sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            }
        }
        return double(sum) / (3.0 * one.width() * one.height());
    }

    // A sharp twin shows what its plain picture shows: brought down to the
    // plain one's size it differs from it by little (help 3.2, About 1.5 of
    // 255 per channel), and it is not the plain one enlarged (from which it
    // differs by help 6.6, About 3.5).
    void sharpPicturesShowThePlainOnes_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("sharp");
        // clang-format off
        QTest::newRow("help") << ":/help.bmp" << ":/help@2x.png";
        QTest::newRow("about") << ":/about.jpg" << ":/about@2x.jpg";
        // clang-format on
    }

    void sharpPicturesShowThePlainOnes()
    {
        QFETCH(QString, plain);
        QFETCH(QString, sharp);
        const QImage one(plain);
        const QImage two(sharp);
        QCOMPARE(two.size(), one.size() * 2);
        const double down = Difference(one, two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double up = Difference(two, one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(down < 5, qPrintable(QString::number(down)));
        QVERIFY2(up > 1.5 * down, qPrintable(QString::number(up)));
    }

    void helpPictureIs24BitColour()
    {
        QFile file(":/help.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(header[28])), 24);
    }

    // The icon comes once the first frame has been painted, in the small
    // sizes (the desktop menu has the installed icons of all sizes).
    void windowHasTheIcon()
    {
        QTRY_VERIFY(!sheet_.form()->windowIcon().isNull());
        QCOMPARE(sheet_.form()->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    }
};

VELMORA_SHEET_TEST_MAIN(OverlayTest)
#include "OverlayTest.moc"

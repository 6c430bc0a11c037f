#include "MessageBoxes.h"
#include "PlayerRow.h"
#include "SheetDriver.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {

class NoBoxes final : public sheet::MessageBoxes {
public:
    int shown = 0;
    void Inform(const QString&, const QString&) override { ++shown; }
    bool AskYesNo(const QString&) override
    {
        ++shown;
        return false;
    }
};

} // namespace

class OverlayTest : public QObject {
    Q_OBJECT

private:
    NoBoxes boxes_;
    QList<QUrl> opened_;
    std::unique_ptr<TForm1> form_;

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        return driver::Find<T>(form_.get(), name);
    }
    void ClickButton(const QString& name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }

    // A click through the window, so Qt itself finds the widget under the mouse.
    void ClickAt(QWidget* target)
    {
        const QPoint at = target->mapTo(form_.get(), target->rect().center());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at);
    }

    // Everything the operator entered or was shown on the sheet.
    QStringList State() const
    {
        QStringList state;
        for (QWidget* w : form_->findChildren<QWidget*>()) {
            if (Find("HelpPanel")->isAncestorOf(w) || Find("AboutPanel")->isAncestorOf(w))
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                state << w->objectName() + "=" + edit->text();
            else if (auto* radio = qobject_cast<QRadioButton*>(w))
                state << w->objectName() + (radio->isChecked() ? " on" : " off");
            else if (auto* label = qobject_cast<QLabel*>(w))
                state << w->objectName() + (label->isVisibleTo(form_.get()) ? ":" + label->text() : " hidden");
        }
        return state;
    }

    void FillAndSettle()
    {
        driver::Retype(Find<QLineEdit>("Kurs1"), "2");
        driver::Retype(Find<QLineEdit>("Kurs2"), "3");
        driver::Type(Find<QLineEdit>("Gamer1"), "Иванов");
        driver::Type(Find<QLineEdit>("Stavka1"), "6");
        driver::Type(Find<QLineEdit>("Stavka2"), "12");
        driver::Click(Find<QRadioButton>("Vib2_2"));
        driver::Click(Find<QRadioButton>("Win2"));
        QCOMPARE(Find<QLabel>("SummaItog2")->text(), QString("18"));
    }

private slots:
    void init()
    {
        boxes_.shown = 0;
        opened_.clear();
        form_ = std::make_unique<TForm1>(&boxes_, [this](const QUrl& url) { opened_ << url; });
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void overlaysKeepTheSheet_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("close");
        QTest::newRow("help") << "HelpInf" << "HelpPanel" << "CloseHelpPanel";
        QTest::newRow("about") << "About" << "AboutPanel" << "CloseAboutPanel";
    }

    void overlaysKeepTheSheet()
    {
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, close);
        FillAndSettle();
        const QStringList before = State();
        ClickButton(open);
        QVERIFY(Find(panel)->isVisible());
        QCOMPARE(Find(panel)->geometry(), QRect(8, 8, 881, 713));
        QCOMPARE(QApplication::focusWidget(), Find(open));
        QCOMPARE(State(), before);
        ClickButton(close);
        QVERIFY(!Find(panel)->isVisible());
        QCOMPARE(State(), before);
        QVERIFY(Find("Win2")->isEnabled());
    }

    void aVisibleOverlayStopsTheMouse()
    {
        driver::Type(Find<QLineEdit>("Stavka1"), "5");
        ClickButton("HelpInf");
        ClickAt(Find("Vib1_2"));
        ClickAt(Find("Fake1"));
        ClickAt(Find("Win1"));
        QVERIFY(!Find<QRadioButton>("Vib1_2")->isChecked());
        QVERIFY(!Find<QRadioButton>("Win1")->isChecked());
        QCOMPARE(boxes_.shown, 0);
        // The overlay's own button is reached.
        ClickAt(Find("CloseHelpPanel"));
        QVERIFY(!Find("HelpPanel")->isVisible());
        ClickAt(Find("Vib1_2"));
        QVERIFY(Find<QRadioButton>("Vib1_2")->isChecked());
    }

    void aboutLiesAboveHelpAndTheKeyboardReachesBelow()
    {
        ClickButton("About");
        QVERIFY(Find("AboutPanel")->isVisible());
        ClickAt(Find("HelpInf"));
        QVERIFY(!Find("HelpPanel")->isVisible());

        QCOMPARE(QApplication::focusWidget(), Find("About"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find("HelpInf"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Find("HelpPanel")->isVisible());
        QVERIFY(Find("AboutPanel")->isVisible());
        const QPoint middle(450, 380);
        QVERIFY(Find("AboutPanel")->isAncestorOf(form_->childAt(middle)) || form_->childAt(middle) == Find("AboutPanel"));

        ClickAt(Find("CloseAboutPanel"));
        QVERIFY(!Find("AboutPanel")->isVisible());
        QVERIFY(Find("HelpPanel")->isVisible());
        QVERIFY(Find("HelpPanel")->isAncestorOf(form_->childAt(middle)) || form_->childAt(middle) == Find("HelpPanel"));
    }

    // Steps through the window as the operator takes them: "click NAME" with
    // the mouse, "key Tab|Backtab|Space", and "typed-at NAME", which types a
    // letter and expects it to have reached NAME, a button, so that no entry
    // changes and no text is selected.
    void closingAnOverlayGivesTheFocusBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("help by mouse") << QStringList{"click HelpInf", "click CloseHelpPanel", "typed-at HelpInf"};
        QTest::newRow("about by mouse") << QStringList{"click About", "click CloseAboutPanel", "typed-at About"};
        // From the first field Shift+Tab wraps round to "?".
        QTest::newRow("help opened by keyboard")
            << QStringList{"key Backtab", "key Space", "click CloseHelpPanel", "typed-at HelpInf"};
        QTest::newRow("help by keyboard both ways")
            << QStringList{"key Backtab", "key Space", "key Tab", "key Space", "typed-at HelpInf"};
        QTest::newRow("about above help")
            << QStringList{"click About", "key Tab", "key Space", "click CloseAboutPanel", "typed-at About",
                           "click CloseHelpPanel", "typed-at HelpInf"};
    }

    void closingAnOverlayGivesTheFocusBack()
    {
        QFETCH(QStringList, steps);
        QWindow* window = form_->windowHandle();
        const QStringList before = State();
        for (const QString& step : steps) {
            const QString what = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            if (what == "click") {
                QVERIFY2(Find(arg)->isVisible(), qPrintable(arg));
                ClickAt(Find(arg));
            } else if (what == "key") {
                const Qt::Key key = arg == "Tab" ? Qt::Key_Tab : arg == "Backtab" ? Qt::Key_Backtab : Qt::Key_Space;
                QTest::keyClick(window, key, arg == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                for (auto* edit : form_->findChildren<QLineEdit*>())
                    QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->objectName()));
                QTest::keyClick(window, 'x');
                QCOMPARE(State(), before);
                QCOMPARE(QApplication::focusWidget(), Find(arg));
            }
        }
    }

    void overlayPicturesAreShown()
    {
        ClickButton("HelpInf");
        ClickButton("About");
        QCOMPARE(Find<QLabel>("HelpImg")->pixmap().size(), QSize(819, 693));
        QCOMPARE(Find<QLabel>("HelpImg")->geometry(), QRect(32, 8, 817, 697));
        QCOMPARE(Find<QLabel>("AboutImg")->pixmap().size(), QSize(880, 713));
        QCOMPARE(Find<QLabel>("AboutImg")->geometry(), QRect(0, 0, 881, 713));
    }

    void theLinkOpensTheMakersPage()
    {
        ClickButton("About");
        auto* link = Find<QLabel>("Orvanel");
        QCOMPARE(link->pos(), QPoint(224, 376));
        QVERIFY(link->text().endsWith(".example", Qt::CaseInsensitive));
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(255, 0, 0));
        QCOMPARE(link->font().pixelSize(), 48);
        QVERIFY(link->font().bold() && link->font().underline());
        QVERIFY(!link->autoFillBackground());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));

        ClickAt(link);
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://" + link->text().toLower() + "/")});
        QCOMPARE(opened_[0].toString(), QString("https://orvanel.example/"));
        QCOMPARE(boxes_.shown, 0);
        QVERIFY(Find("AboutPanel")->isVisible());
    }

    void pictureResources_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("help") << ":/help.bmp" << QByteArray("bmp") << QSize(819, 693);
        QTest::newRow("about") << ":/about.jpg" << QByteArray("jpeg") << QSize(880, 713);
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

    void helpPictureIs24BitColour()
    {
        QFile file(":/help.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(header[28])), 24);
    }

    // The icon comes once the first frame has been painted.
    void windowHasTheIcon() { QTRY_VERIFY(!form_->windowIcon().isNull()); }
};

QTEST_MAIN(OverlayTest)
#include "OverlayTest.moc"

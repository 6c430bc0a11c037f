// The real boxes' window: what the window manager and the user get beyond
// texts and answers (those are checked with the sheet in
// SettlementWindowTest).
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// A desktop style that wants pictures on dialog buttons, as Qt's generic
// Unix theme does on X11.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct Seen {
    QString title;
    qint64 iconKey;
    Qt::WindowFlags flags;
    Qt::WindowModality modality;
    int buttonsWithIcons;
    QPoint centre;
};

// Raises a box with `raise`, captures it once shown and answers it.
std::optional<Seen> Capture(const std::function<void()>& raise)
{
    std::optional<Seen> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        int withIcons = 0;
        for (QAbstractButton* button : box->buttons())
            withIcons += button->icon().isNull() ? 0 : 1;
        seen = Seen{box->windowTitle(), box->windowIcon().cacheKey(), box->windowFlags(),
                    box->windowModality(), withIcons, box->frameGeometry().center()};
        box->buttons().constFirst()->click();
    });
    poll.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    watchdog.start(5000);
    raise();
    return seen;
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private:
    QWidget window_; // stands in for the sheet: the owner of the icon
    std::unique_ptr<sheet::QtMessageBoxes> boxes_;

private slots:
    void initTestCase()
    {
        QApplication::setStyle(new IconButtonsStyle);
        QIcon icon;
        for (int size : {16, 32, 48, 64})
            icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
        QVERIFY(!icon.isNull());
        window_.setWindowIcon(icon);
        boxes_ = std::make_unique<sheet::QtMessageBoxes>(&window_);
    }

    void theBoxWindow_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain box") << false << QStringLiteral("velmora");
        QTest::newRow("reset question") << true << QString();
    }

    void theBoxWindow()
    {
        QFETCH(bool, question);
        QFETCH(QString, title);
        const auto seen = Capture([&] {
            if (question)
                boxes_->AskYesNo(QStringLiteral("Вы уверены что хотите сбросить данную ставку?"));
            else
                boxes_->Inform(title, QStringLiteral("Ставка не назначена!"));
        });
        QVERIFY(seen);
        QCOMPARE(seen->title, title);
        QCOMPARE(seen->iconKey, window_.windowIcon().cacheKey());
        QCOMPARE(seen->buttonsWithIcons, 0);
        QCOMPARE(seen->flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(seen->flags & Qt::WindowCloseButtonHint);
        QCOMPARE(seen->flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
        QCOMPARE(seen->modality, Qt::ApplicationModal);
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((seen->centre - screen).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2").arg(seen->centre.x()).arg(seen->centre.y())));
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"

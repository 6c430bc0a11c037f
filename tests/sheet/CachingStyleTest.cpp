// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The caching style must paint exactly what the style it wraps paints, in
// every state, at every size and pixel ratio, whether it draws or copies.
#include "CachingStyle.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

// Paints the same things with a plain Fusion style and with a caching style around another Fusion,
// and requires the images to be equal to the pixel. Line edit panels are painted straight into an
// image, radio buttons through real widgets on a panel. Each comparison runs at least twice with
// one caching style, so that the second run meets whatever the first one stored. The plain style
// is a separate object and serves as the reference.
class CachingStyleTest : public QObject {
    Q_OBJECT

private:
    struct Look {
        QSize size;
        QStyle::State state;
        QPalette::ColorGroup group;
    };

    // Four sizes times the four on-off states make 64 looks. The sizes differ in both directions,
    // so a copy stored for one size and used for another would show.
    static QList<Look> Looks()
    {
        QList<Look> looks;
        for (const QSize size : {QSize(41, 26), QSize(353, 27), QSize(193, 24), QSize(20, 9)})
            for (const QStyle::State focus : {QStyle::State_None, QStyle::State_HasFocus})
                for (const QStyle::State hover : {QStyle::State_None, QStyle::State_MouseOver})
                    for (const QStyle::State enabled : {QStyle::State_Enabled, QStyle::State_None})
                        for (const QStyle::State active : {QStyle::State_Active, QStyle::State_None}) {
                            // A disabled control takes the Disabled colours whether or not its
                            // window is active; only enabled ones are told apart as Active or
                            // Inactive. The group has to agree with the state flags, as it does in
                            // a real widget.
                            const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                : active                                ? QPalette::Active
                                                                        : QPalette::Inactive;
                            looks.append({size, focus | hover | enabled | active, group});
                        }
        return looks;
    }

    // The panel of a line edit at an odd place on a window-coloured page.
    static QImage Paint(const QStyle& style, const Look& look, qreal ratio, QImage::Format format)
    {
        // The page leaves a margin around the panel, placed at (3, 5), so paint outside the
        // panel's rectangle shows up in the comparison as well. A look of 41 x 26 gives a page of
        // 50 x 33, or 100 x 66 pixels at a ratio of 2.
        QImage page(QSize(look.size.width() + 9, look.size.height() + 7) * ratio, format);
        // The ratio has to be set before the painter opens on the page, so that all the drawing
        // below can use logical coordinates.
        page.setDevicePixelRatio(ratio);
        QPalette palette = QApplication::palette();
        palette.setCurrentColorGroup(look.group);
        page.fill(palette.color(QPalette::Window));
        QStyleOptionFrame option;
        option.rect = QRect(QPoint(3, 5), look.size);
        option.state = look.state;
        option.palette = palette;
        // The metric is asked of the style being tested, so a caching style that answered
        // differently from its base would also paint a different frame.
        option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
        QPainter painter(&page);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
        return page;
    }

private slots:
    void paintsLineEditPanelsAsItsBaseStyle_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("ratio 1, opaque") << 1.0 << QImage::Format_RGB32;
        QTest::newRow("ratio 1, translucent") << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("ratio 2, opaque") << 2.0 << QImage::Format_RGB32;
        QTest::newRow("ratio 2, translucent") << 2.0 << QImage::Format_ARGB32_Premultiplied;
    }

    void paintsLineEditPanelsAsItsBaseStyle()
    {
        QFETCH(qreal, ratio);
        QFETCH(QImage::Format, format);
        // The reference has a Fusion of its own, so nothing the caching style keeps can find its
        // way into the expected image.
        const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
        sheet::CachingStyle caching(QStyleFactory::create("Fusion"));
        // Twice through all looks with the one style: first drawn, then
        // copied, each after every other look has been stored.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Look& look : Looks()) {
                const QImage expected = Paint(*base, look, ratio, format);
                QVERIFY2(Paint(caching, look, ratio, format) == expected,
                    qPrintable(QStringLiteral("pass %1, %2x%3, state %4")
                                   .arg(pass)
                                   .arg(look.size.width())
                                   .arg(look.size.height())
                                   .arg(look.state.toInt(), 0, 16)));
            }
        }
    }

    // Radio buttons on a panel, as the sheet has them, in every state, and
    // one over a label that lies beneath its indicator.
    static QImage PaintRadios(QStyle* style, bool overLabel)
    {
        QFrame panel;
        panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel.setAutoFillBackground(true);
        panel.resize(240, 130);
        // The label is created before the radio buttons, which places it below them in the
        // stacking order. The last button, at (10, 105), lies within its area, so letters show
        // through around the indicator.
        if (overLabel)
            (new QLabel("XXXXXXXX", &panel))->setGeometry(0, 100, 60, 30);
        int i = 0;
        for (const bool checked : {false, true})
            for (const bool enabled : {true, false})
                for (const bool down : {false, true})
                    for (const bool hover : {false, true}) {
                        auto* radio = new QRadioButton(&panel);
                        // Radio buttons with the same parent exclude each other by default, and
                        // then only one of the checked ones could stay checked.
                        radio->setAutoExclusive(false);
                        // setStyle does not take ownership, so the style must outlive the buttons.
                        // It does: they are children of the local panel and are gone when this
                        // function returns.
                        radio->setStyle(style);
                        // The 16 buttons stand in four columns. Odd ones sit a pixel lower and the
                        // widths run from 17 to 19, so indicators land at uneven places. Button 5,
                        // for example, is at (34, 29) and 19 wide.
                        radio->setGeometry(4 + (i % 4) * 30, 4 + (i / 4) * 24 + (i % 2), 17 + i % 3, 17);
                        radio->setChecked(checked);
                        radio->setEnabled(enabled);
                        radio->setDown(down);
                        // The attribute is what underMouse() reports, so setting it by hand paints
                        // the hover state without moving a real pointer.
                        radio->setAttribute(Qt::WA_UnderMouse, hover);
                        ++i;
                    }
        auto* focused = new QRadioButton("focus", &panel);
        focused->setStyle(style);
        focused->setGeometry(150, 4, 80, 17);
        focused->setFocus();
        auto* overlapping = new QRadioButton(&panel);
        overlapping->setStyle(style);
        overlapping->setGeometry(10, 105, 17, 17);
        panel.show();
        // Focus is shown only in an active window, so the panel is made active before it is
        // grabbed.
        QApplication::setActiveWindow(&panel);
        return panel.grab().toImage();
    }

    void paintsRadioIndicatorsAsItsBaseStyle()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
        sheet::CachingStyle caching(QStyleFactory::create("Fusion"));
        // One caching style serves both layouts. An indicator stored over the bare panel would
        // give a wrong picture if it were copied, background and all, over the letters of the
        // label.
        for (const bool overLabel : {false, true}) {
            const QImage expected = PaintRadios(base.get(), overLabel);
            QCOMPARE(PaintRadios(&caching, overLabel), expected); // drawn
            QCOMPARE(PaintRadios(&caching, overLabel), expected); // copied
        }
    }

    // A painter that scales or blends cannot take a copy; the style draws.
    void drawsUnderATransform()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
        sheet::CachingStyle caching(QStyleFactory::create("Fusion"));
        const auto paint = [](const QStyle& style) {
            QImage page(120, 60, QImage::Format_RGB32);
            page.fill(Qt::white);
            QStyleOptionFrame option;
            option.rect = QRect(2, 3, 41, 26);
            option.state = QStyle::State_Enabled | QStyle::State_Active;
            option.palette = QApplication::palette();
            option.lineWidth = 1;
            QPainter painter(&page);
            // Scaling and a shift of a quarter unit put the edges between pixels: the left edge at
            // 2 lands on (2 + 0.25) * 1.5 = 3.375. A copy made for whole pixels could not match
            // that.
            painter.scale(1.5, 1.5);
            painter.translate(0.25, 0);
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
            return page;
        };
        QCOMPARE(paint(caching), paint(*base));
        // The repeat catches a style that draws correctly the first time but stores the result and
        // copies it the second time.
        QCOMPARE(paint(caching), paint(*base));
    }
};

QTEST_MAIN(CachingStyleTest)
#include "CachingStyleTest.moc"

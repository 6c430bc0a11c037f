// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "TForm1.h"

#include "ApplicationTitle.h"
#include "CloseAfterTheBurst.h"
#include "CoreText.h"
#include "DoubleClickGuard.h"
#include "EnterPressesButtons.h"
#include "EventHooks.h"
#include "FocusInView.h"
#include "FrameFit.h"
#include "LinkLabel.h"
#include "MessageBoxes.h"
#include "OpenAddress.h"
#include "PlatformWindow.h"
#include "SettlementTable.h"
#include "SheetFont.h"
#include "SheetKeys.h"
#include "SheetLayout.h"
#include "SheetPicture.h"
#include "SpokenNotice.h"
#include "SteadyCursor.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

std::int32_t MaxWin = 0;

namespace {

constexpr QPoint kWindowPosition(218, 146);
constexpr QSize kWindowSize(916, 773); // with the frame

sheet::Sheet BuildClient(QWidget* window)
{
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // A window whose inside is smaller than the sheet scrolls, so that
    // every control, also an overlay's "Вернуться" at the bottom, stays
    // within reach of the mouse (and the wheel).
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setObjectName("client");
    client->setMinimumSize(sheet::kClientWidth, sheet::kClientHeight);
    sheet::Sheet built = sheet::BuildSheet(client, sheet::SheetFont());
    scroll->setWidget(client); // which also makes the client fill its background
    sheet::KeepFocusInView(scroll);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return built;
}

// Qt reads every picture of an icon when it is added: the window takes the
// small ones (the desktop menu has the installed icons of all sizes).
QIcon WindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

struct TForm1::Texts {
    QString fighter1, fighter2, kurs1, kurs2;
    std::array<QString, settle::kRows> stakes;

    settle::SheetInput Input() const
    {
        using exporting::View;
        settle::SheetInput input{View(fighter1), View(fighter2), View(kurs1), View(kurs2), {}};
        for (int i = 0; i < settle::kRows; ++i)
            input.stakes[i] = View(stakes[i]);
        return input;
    }
};

TForm1::TForm1(sheet::MessageBoxes* boxes, UrlOpener openUrl, QWidget* parent, SavePathChooser chooseSavePath)
    : QWidget(parent)
    , sheet_(BuildClient(this))
    , notice_(new sheet::SpokenNotice(sheet_.client))
    , ownBoxes_(boxes ? nullptr : std::make_unique<sheet::QtMessageBoxes>(this))
    , boxes_(boxes ? boxes : ownBoxes_.get())
    , openUrl_(openUrl ? std::move(openUrl) : UrlOpener([this](const QUrl& url) { sheet::OpenAddress(url, *this); }))
    , chooseSavePath_(chooseSavePath ? std::move(chooseSavePath) : SavePathChooser([this](const QString& proposed) {
        return exporting::AskPicturePath(*this, proposed);
    }))
{
    setObjectName("Form1");
    setWindowTitle("Velmora");
    move(kWindowPosition);
    resize(kWindowSize);

    new sheet::FrameFit(*this, QRect(kWindowPosition, kWindowSize));
    // The icon's pictures and image plugins are loaded once the first frame
    // is up, not before it.
    sheet::AfterFirstPaint(*sheet_.client, [this] { setWindowIcon(WindowIcon()); });
    sheet::TakesOnePressPerBurst(*sheet_.orvanel);
    RefreshTabStops();
    new sheet::EnterPressesButtons(sheet_.client);
    sheet::SteadyCursorInHugeFields(*sheet_.client);
    sheet::AddSheetKeys(this, sheet_);
    sheet::AddSheetMenu(this, sheet_, {[this] { CopySettlementClick(); }, [this] { SavePictureClick(); }});
    // A window another program destroyed can never be seen again: the
    // program ends as "Х" ends it.
    sheet::WhenPlatformWindowDestroyed(*this, [this] { close(); });
    // The first field takes the focus at start-up, and an edit the focus
    // reaches by keyboard has its text selected, so typing replaces it
    // (Qt selects it itself for Tab and Shift+Tab).
    sheet_.nameBatleMan1->selectAll();

    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers()
{
    connect(sheet_.kurs1, &QLineEdit::textChanged, this, &TForm1::Kurs1Change);
    connect(sheet_.kurs2, &QLineEdit::textChanged, this, &TForm1::Kurs2Change);
    // A radio button reports a click only when it becomes selected, also
    // when the program selects it.
    const auto onSelected = [this](QRadioButton* button, auto handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            RefreshTabStops();
            if (checked)
                handler();
        });
    };
    onSelected(sheet_.win1, [this] { Win1Click(); });
    onSelected(sheet_.win2, [this] { Win2Click(); });
    onSelected(sheet_.noWin, [this] { NoWinClick(); });
    for (int row = 1; row <= settle::kRows; ++row) {
        const sheet::PlayerRow& player = sheet_.Row(row);
        connect(player.stavka, &QLineEdit::textChanged, this, [this, row] { StavkaChange(row); });
        for (QRadioButton* vib : player.vib)
            onSelected(vib, [this, row] { VibClick(row); });
        connect(player.fake, &QPushButton::clicked, this, [this, row] { FakeClick(row); });
    }
    connect(sheet_.forClose, &QPushButton::pressed, this, [this] { sinceClosePressed_.start(); });
    connect(sheet_.forClose, &QPushButton::clicked, this, &TForm1::ForCloseClick);
    connect(sheet_.helpInf, &QPushButton::clicked, this, &TForm1::HelpInfClick);
    connect(sheet_.closeHelpPanel, &QPushButton::clicked, this, &TForm1::CloseHelpPanelClick);
    connect(sheet_.about, &QPushButton::clicked, this, &TForm1::AboutClick);
    connect(sheet_.closeAboutPanel, &QPushButton::clicked, this, &TForm1::CloseAboutPanelClick);
    connect(sheet_.orvanel, &sheet::LinkLabel::activated, this, &TForm1::OrvanelClick);
}

void TForm1::FormCreate()
{
    ClearResults();
    sheet_.helpPanel->hide();
    sheet_.aboutPanel->hide();
    MaxWin = 50;
}

// Of each group of radio buttons only the selected one is a Tab stop, so a
// group with none selected is skipped by Tab.
void TForm1::RefreshTabStops()
{
    const auto refresh
        = [](QRadioButton* button) { button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus); };
    for (QRadioButton* button : {sheet_.win1, sheet_.win2, sheet_.noWin})
        refresh(button);
    for (auto& row : sheet_.rows)
        for (QRadioButton* vib : row.vib)
            refresh(vib);
}

void TForm1::ClearResults()
{
    for (auto& row : sheet_.rows)
        row.ClearSlot();
    notice_->hide();
}

TForm1::Texts TForm1::ReadTexts() const
{
    Texts texts{
        sheet_.nameBatleMan1->text(), sheet_.nameBatleMan2->text(), sheet_.kurs1->text(), sheet_.kurs2->text(), {}};
    for (int i = 0; i < settle::kRows; ++i)
        texts.stakes[i] = sheet_.rows[i].stavka->text();
    return texts;
}

void TForm1::Kurs1Change()
{
    ClearResults();
}

void TForm1::Kurs2Change()
{
    ClearResults();
}

void TForm1::StavkaChange(int row)
{
    sheet_.Row(row).ClearSlot();
    notice_->hide();
}

void TForm1::VibClick(int row)
{
    sheet_.Row(row).ClearSlot();
    notice_->hide();
}

void TForm1::Win1Click()
{
    SettleFor(settle::Side::Fighter1);
}

void TForm1::Win2Click()
{
    SettleFor(settle::Side::Fighter2);
}

void TForm1::NoWinClick()
{
    SettleFor(settle::Side::Draw);
}

std::array<settle::Side, settle::kRows> TForm1::ReadChoices() const
{
    std::array<settle::Side, settle::kRows> choices{};
    for (int i = 0; i < settle::kRows; ++i) {
        const auto& vib = sheet_.rows[i].vib;
        choices[i] = vib[0]->isChecked() ? settle::Side::Fighter1
            : vib[1]->isChecked()        ? settle::Side::Fighter2
                                         : settle::Side::Draw;
    }
    return choices;
}

// A row's slot shows a result from the settlement that wrote it until an edit
// of what it was computed from hides it.
exporting::SheetEntries TForm1::ReadEntries() const
{
    const Texts texts = ReadTexts();
    const auto choices = ReadChoices();
    exporting::SheetEntries entries{texts.fighter1, texts.fighter2, texts.kurs1, texts.kurs2, std::nullopt, {}};
    if (sheet_.win1->isChecked())
        entries.outcome = settle::Side::Fighter1;
    else if (sheet_.win2->isChecked())
        entries.outcome = settle::Side::Fighter2;
    else if (sheet_.noWin->isChecked())
        entries.outcome = settle::Side::Draw;
    for (int i = 0; i < settle::kRows; ++i) {
        const sheet::PlayerRow& row = sheet_.rows[i];
        entries.players[i] = {row.gamer->text(), texts.stakes[i], choices[i], !row.status->isHidden()};
    }
    return entries;
}

void TForm1::SettleFor(settle::Side outcome)
{
    const Texts texts = ReadTexts();
    const settle::Settlement result = settle::SettleSheet(outcome, texts.Input(), ReadChoices(), MaxWin);
    if (!result.inputOk) {
        ClearResults();
        boxes_->Inform(sheet::ApplicationTitle(), QString("Допущена ошибка при вводе информации!"));
        // The box does not say where: the fields at fault, by their names.
        const settle::InputFaults& faults = result.faults;
        QStringList wrong;
        for (const auto& [fault, field] :
            {std::pair{faults.fighter1, sheet_.nameBatleMan1}, std::pair{faults.fighter2, sheet_.nameBatleMan2},
                std::pair{faults.ratio1, sheet_.kurs1}, std::pair{faults.ratio2, sheet_.kurs2}}) {
            if (fault)
                wrong << field->accessibleName();
        }
        for (int i = 0; i < settle::kRows; ++i) {
            if (faults.stakes[i])
                wrong << sheet_.rows[i].stavka->accessibleName();
        }
        notice_->Say(QString("Неверно заполнено: %1.").arg(wrong.join(QLatin1String("; "))));
        return;
    }
    QStringList told;
    for (int i = 0; i < settle::kRows; ++i) {
        const settle::RowResult& answer = result.rows[i];
        if (answer.look == settle::RowLook::Won)
            sheet_.rows[i].ShowWon(exporting::ToQString(answer.amount));
        else if (answer.look == settle::RowLook::Lost)
            sheet_.rows[i].ShowLost(exporting::ToQString(answer.stake));
        if (answer.look != settle::RowLook::Untouched)
            told << sheet_.rows[i].amount->accessibleName();
    }
    notice_->Say(
        told.isEmpty() ? QString("Ни у одного игрока нет ставки.") : told.join(QLatin1String("; ")) + QLatin1Char('.'));
}

void TForm1::CopySettlementClick()
{
    QGuiApplication::clipboard()->setMimeData(exporting::SettlementMimeData(ReadEntries(), MaxWin));
}

void TForm1::SavePictureClick()
{
    const QString proposed = QDir(exporting::PictureFolder())
                                 .filePath(exporting::PictureFileName(
                                     sheet_.nameBatleMan1->text(), sheet_.nameBatleMan2->text(), QDate::currentDate()));
    const QString path = chooseSavePath_(proposed);
    if (path.isEmpty())
        return;
    const QString why = exporting::SavePicture(*sheet_.client, path);
    if (!why.isEmpty())
        boxes_->Inform(sheet::ApplicationTitle(),
            QString("Снимок листа не сохранён:\n%1\n%2").arg(QDir::toNativeSeparators(path), why));
}

void TForm1::FakeClick(int row)
{
    sheet::PlayerRow& player = sheet_.Row(row);
    if (player.stavka->text().isEmpty()) {
        boxes_->Inform(sheet::ApplicationTitle(), QString("Ставка не назначена!"));
        return;
    }
    if (!boxes_->AskYesNo(QString("Вы уверены что хотите сбросить данную ставку?")))
        return;
    ClearResults();
    player.gamer->setText(QString());
    player.stavka->setText(QString());
    // Selecting it clears the row's other two choices.
    player.vib[0]->setChecked(true);
}

void TForm1::ForCloseClick()
{
    sheet::CloseAfterTheBurst(*this, sinceClosePressed_);
}

// The pictures are decoded only when their overlay is first shown, so they
// cost nothing at start-up. On a scaled screen the sharp twin is shown, as
// large on the sheet, in the screen's own pixels: a plain picture would be
// enlarged there, and blur.
void TForm1::ShowOverlay(
    QFrame* panel, QLabel* image, const char* picture, const char* sharpPicture, QPointer<QWidget>& focusBack)
{
    if (panel->isVisible())
        return; // shown already: where the focus goes back to stays
    if (image->pixmap().isNull()) {
        const qreal ratio = devicePixelRatioF();
        if (ratio <= 1.0) {
            image->setPixmap(QPixmap(QLatin1String(picture)));
        } else {
            QPixmap sharp{QLatin1String(sharpPicture)}; // twice as dense, which its name says
            if (sharp.devicePixelRatio() != ratio) {
                sharp = sharp.scaled(
                    (sharp.deviceIndependentSize() * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                sharp.setDevicePixelRatio(ratio);
            }
            image->setPixmap(sharp);
        }
    }
    focusBack = focusWidget();
    panel->show();
}

// Hiding a panel that holds the focus would pass it down the Tab chain to the
// first field with its text selected, and the next key would overwrite it:
// the focus goes back first to where it was when the overlay was shown, or to
// the button that showed it where that is hidden now (the other overlay's
// "Вернуться"), and is scrolled into view.
void TForm1::CloseOverlay(QFrame* panel, const QPointer<QWidget>& focusBack, QWidget* opener)
{
    (focusBack && focusBack->isVisible() ? focusBack.get() : opener)->setFocus(Qt::OtherFocusReason);
    panel->hide();
    sheet::ScrollIntoView(focusWidget());
}

void TForm1::HelpInfClick()
{
    ShowOverlay(sheet_.helpPanel, sheet_.helpImg, ":/help.bmp", ":/help@2x.png", helpFocusBack_);
}

void TForm1::CloseHelpPanelClick()
{
    CloseOverlay(sheet_.helpPanel, helpFocusBack_, sheet_.helpInf);
}

void TForm1::AboutClick()
{
    ShowOverlay(sheet_.aboutPanel, sheet_.aboutImg, ":/about.jpg", ":/about@2x.jpg", aboutFocusBack_);
}

void TForm1::CloseAboutPanelClick()
{
    CloseOverlay(sheet_.aboutPanel, aboutFocusBack_, sheet_.about);
}

QUrl TForm1::MakerAddress() const
{
    return QUrl(QStringLiteral("https://%1/").arg(sheet_.orvanel->text().toLower()));
}

void TForm1::OrvanelClick()
{
    openUrl_(MakerAddress());
}

#include "TForm1.h"

#include "ApplicationTitle.h"
#include "MessageBoxes.h"
#include "SheetFont.h"
#include "SheetLayout.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <string_view>

std::int32_t MaxWin = 0;

namespace {

constexpr QPoint kWindowPosition(218, 146);
constexpr QSize kWindowSize(916, 773); // with the frame

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QWidget* BuildClient(QWidget* window)
{
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // What does not fit below is cut off; only the width can scroll.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setObjectName("client");
    client->setMinimumSize(sheet::kClientWidth, 0);
    client->setAutoFillBackground(true);
    sheet::BuildSheet(client, sheet::SheetFontFamily());
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return client;
}

template <std::size_t... I>
std::array<sheet::PlayerRow, sizeof...(I)> MakeRows(QWidget* client, std::index_sequence<I...>)
{
    return {sheet::PlayerRow(client, static_cast<int>(I) + 1)...};
}

} // namespace

struct TForm1::Texts {
    QString fighter1, fighter2, kurs1, kurs2;
    std::array<QString, settle::kRows> stakes;

    settle::SheetInput Input() const
    {
        settle::SheetInput input{View(fighter1), View(fighter2), View(kurs1), View(kurs2), {}};
        for (int i = 0; i < settle::kRows; ++i)
            input.stakes[i] = View(stakes[i]);
        return input;
    }
};

TForm1::TForm1(sheet::MessageBoxes* boxes, UrlOpener openUrl, QWidget* parent)
    : QWidget(parent)
    , client_(BuildClient(this))
    , nameBatleMan1_(Control<QLineEdit>("NameBatleMan1"))
    , nameBatleMan2_(Control<QLineEdit>("NameBatleMan2"))
    , kurs1_(Control<QLineEdit>("Kurs1"))
    , kurs2_(Control<QLineEdit>("Kurs2"))
    , win1_(Control<QRadioButton>("Win1"))
    , win2_(Control<QRadioButton>("Win2"))
    , noWin_(Control<QRadioButton>("NoWin"))
    , rows_(MakeRows(client_, std::make_index_sequence<settle::kRows>()))
    , helpPanel_(Control<QFrame>("HelpPanel"))
    , aboutPanel_(Control<QFrame>("AboutPanel"))
    , orvanel_(Control<QLabel>("Orvanel"))
    , ownBoxes_(boxes ? nullptr : std::make_unique<sheet::QtMessageBoxes>(this))
    , boxes_(boxes ? boxes : ownBoxes_.get())
    , openUrl_(openUrl ? std::move(openUrl) : UrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    setObjectName("Form1");
    setWindowTitle("Velmora");
    move(kWindowPosition);
    resize(kWindowSize);

    // Qt reads every picture of an icon when it is added: the window takes
    // the small ones (the desktop menu has the installed icons of all sizes).
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    orvanel_->setCursor(Qt::PointingHandCursor);

    for (auto& row : rows_)
        row.vib[0]->setChecked(true);
    const QStringList order = sheet::TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(Control<QWidget>(order[i - 1].toLatin1()), Control<QWidget>(order[i].toLatin1()));
    RefreshTabStops();

    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

template <typename T>
T* TForm1::Control(const char* name) const
{
    T* control = client_->findChild<T*>(QLatin1String(name));
    Q_ASSERT(control);
    return control;
}

void TForm1::ConnectHandlers()
{
    connect(kurs1_, &QLineEdit::textChanged, this, &TForm1::Kurs1Change);
    connect(kurs2_, &QLineEdit::textChanged, this, &TForm1::Kurs2Change);
    // A radio button reports a click only when it becomes selected, also
    // when the program selects it.
    const auto onSelected = [this](QRadioButton* button, auto handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            RefreshTabStops();
            if (checked)
                handler();
        });
    };
    onSelected(win1_, [this] { Win1Click(); });
    onSelected(win2_, [this] { Win2Click(); });
    onSelected(noWin_, [this] { NoWinClick(); });
    for (int i = 0; i < settle::kRows; ++i) {
        const int row = i + 1;
        connect(rows_[i].stavka, &QLineEdit::textChanged, this, [this, row] { StavkaChange(row); });
        for (QRadioButton* vib : rows_[i].vib)
            onSelected(vib, [this, row] { VibClick(row); });
        connect(rows_[i].fake, &QPushButton::clicked, this, [this, row] { FakeClick(row); });
    }
    connect(Control<QPushButton>("ForClose"), &QPushButton::clicked, this, &TForm1::ForCloseClick);
    connect(Control<QPushButton>("HelpInf"), &QPushButton::clicked, this, &TForm1::HelpInfClick);
    connect(Control<QPushButton>("CloseHelpPanel"), &QPushButton::clicked, this, &TForm1::CloseHelpPanelClick);
    connect(Control<QPushButton>("About"), &QPushButton::clicked, this, &TForm1::AboutClick);
    connect(Control<QPushButton>("CloseAboutPanel"), &QPushButton::clicked, this, &TForm1::CloseAboutPanelClick);
    orvanel_->installEventFilter(this);
}

void TForm1::FormCreate()
{
    ClearResults();
    helpPanel_->hide();
    aboutPanel_->hide();
    MaxWin = 50;
}

// Of each group of radio buttons only the selected one is a Tab stop, so a
// group with none selected is skipped by Tab.
void TForm1::RefreshTabStops()
{
    const auto refresh = [](QRadioButton* button) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* button : {win1_, win2_, noWin_})
        refresh(button);
    for (auto& row : rows_)
        for (QRadioButton* vib : row.vib)
            refresh(vib);
}

void TForm1::ClearResults()
{
    for (auto& row : rows_)
        row.ClearSlot();
}

TForm1::Texts TForm1::ReadTexts() const
{
    Texts texts{nameBatleMan1_->text(), nameBatleMan2_->text(), kurs1_->text(), kurs2_->text(), {}};
    for (int i = 0; i < settle::kRows; ++i)
        texts.stakes[i] = rows_[i].stavka->text();
    return texts;
}

bool TForm1::CheckInput() const
{
    const Texts texts = ReadTexts();
    return settle::CheckInput(texts.Input());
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
    rows_[row - 1].ClearSlot();
}

void TForm1::VibClick(int row)
{
    rows_[row - 1].ClearSlot();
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

void TForm1::SettleFor(settle::Side outcome)
{
    const Texts texts = ReadTexts();
    std::array<settle::Side, settle::kRows> choices{};
    for (int i = 0; i < settle::kRows; ++i) {
        const auto& vib = rows_[i].vib;
        choices[i] = vib[0]->isChecked() ? settle::Side::Fighter1
                     : vib[1]->isChecked() ? settle::Side::Fighter2
                                           : settle::Side::Draw;
    }
    const settle::Settlement result = settle::SettleSheet(outcome, texts.Input(), choices, MaxWin);
    if (!result.inputOk) {
        ClearResults();
        boxes_->Inform(sheet::ApplicationTitle(), tr("Допущена ошибка при вводе информации!"));
        return;
    }
    for (int i = 0; i < settle::kRows; ++i) {
        const settle::RowResult& row = result.rows[i];
        if (row.look == settle::RowLook::Won)
            rows_[i].ShowWon(QString::fromStdString(row.amount));
        else if (row.look == settle::RowLook::Lost)
            rows_[i].ShowLost();
    }
}

void TForm1::FakeClick(int row)
{
    sheet::PlayerRow& player = rows_[row - 1];
    if (player.stavka->text().isEmpty()) {
        boxes_->Inform(sheet::ApplicationTitle(), tr("Ставка не назначена!"));
        return;
    }
    if (!boxes_->AskYesNo(tr("Вы уверены что хотите сбросить данную ставку?")))
        return;
    ClearResults();
    player.gamer->setText(QString());
    player.stavka->setText(QString());
    player.vib[0]->setChecked(true);
    player.vib[1]->setChecked(false);
    player.vib[2]->setChecked(false);
}

void TForm1::ForCloseClick()
{
    close();
}

// The pictures are decoded only when their overlay is first shown, so they
// cost nothing at start-up.
void TForm1::ShowOverlay(QFrame* panel, const char* image, const char* picture)
{
    auto* label = Control<QLabel>(image);
    if (label->pixmap().isNull())
        label->setPixmap(QPixmap(QLatin1String(picture)));
    panel->show();
}

void TForm1::HelpInfClick()
{
    ShowOverlay(helpPanel_, "HelpImg", ":/help.bmp");
}

void TForm1::CloseHelpPanelClick()
{
    helpPanel_->hide();
}

void TForm1::AboutClick()
{
    ShowOverlay(aboutPanel_, "AboutImg", ":/about.jpg");
}

void TForm1::CloseAboutPanelClick()
{
    aboutPanel_->hide();
}

QUrl TForm1::MakerAddress() const
{
    return QUrl(QStringLiteral("https://%1/").arg(orvanel_->text().toLower()));
}

void TForm1::OrvanelClick()
{
    openUrl_(MakerAddress());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == orvanel_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && orvanel_->rect().contains(mouse->position().toPoint()))
            OrvanelClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The designed size is the outer size; the client area gets what is left
// once the window manager's frame is known.
void TForm1::FitFrame()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty() && !frame.isNull())
        return;
    if (frame.width() > 0 || frame.height() > 0) {
        frameFitted_ = true;
        resize(kWindowSize - frame);
        move(kWindowPosition);
    }
}

bool TForm1::event(QEvent* event)
{
    if (!frameFitted_ && isWindow()
        && (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        FitFrame();
    return QWidget::event(event);
}

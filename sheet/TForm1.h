#pragma once

#include "PlayerRow.h"
#include "Settlement.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QUrl;

// The largest payout shown as such; 0 until the window's creation sets it.
extern std::int32_t MaxWin;

namespace sheet {
class MessageBoxes;
}

// The one window: the betting sheet, its handlers and its overlays.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Opens a web address without blocking; its result is not looked at.
    using UrlOpener = std::function<void(const QUrl&)>;

    // `boxes` and `openUrl` replace the real message boxes and browser
    // start (for tests); left empty, the real ones are used.
    explicit TForm1(sheet::MessageBoxes* boxes = nullptr, UrlOpener openUrl = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    void ClearResults();
    bool CheckInput() const;

    // The address the link on the About overlay opens: its text in lower
    // case as a full address.
    QUrl MakerAddress() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename T>
    T* Control(const char* name) const;
    void ConnectHandlers();
    void FormCreate();
    void FitFrame();
    void RefreshTabStops();

    void Kurs1Change();
    void Kurs2Change();
    void StavkaChange(int row);
    void VibClick(int row);
    void Win1Click();
    void Win2Click();
    void NoWinClick();
    void SettleFor(settle::Side outcome);
    void FakeClick(int row);
    void ForCloseClick();
    void ShowOverlay(QFrame* panel, const char* image, const char* picture, QPointer<QWidget>& focusBack);
    void CloseOverlay(QFrame* panel, const QPointer<QWidget>& focusBack);
    void HelpInfClick();
    void CloseHelpPanelClick();
    void AboutClick();
    void CloseAboutPanelClick();
    void OrvanelClick();

    struct Texts;
    Texts ReadTexts() const;

    bool frameFitted_ = false; // first: events arrive while the controls are built
    QWidget* client_;
    QLineEdit* nameBatleMan1_;
    QLineEdit* nameBatleMan2_;
    QLineEdit* kurs1_;
    QLineEdit* kurs2_;
    QRadioButton* win1_;
    QRadioButton* win2_;
    QRadioButton* noWin_;
    std::array<sheet::PlayerRow, settle::kRows> rows_;
    QFrame* helpPanel_;
    QFrame* aboutPanel_;
    QLabel* orvanel_;
    QPointer<QWidget> helpFocusBack_; // where the focus was when an overlay was shown
    QPointer<QWidget> aboutFocusBack_;

    std::unique_ptr<sheet::MessageBoxes> ownBoxes_;
    sheet::MessageBoxes* boxes_;
    UrlOpener openUrl_;
};

// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SheetEntries.h"
#include "SheetLayout.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QUrl;

// The largest payout shown as such; 0 until the window's creation sets it.
extern std::int32_t MaxWin;

namespace sheet {
class MessageBoxes;
class SpokenNotice;
} // namespace sheet

// The one window: the betting sheet, its handlers and its overlays.
//
// How a click becomes labels: the window is built once from the layout table
// (SheetLayout), which hands back every control the handlers use. Qt reports
// edits and selections to one handler each (StavkaChange, VibClick,
// Win1Click, ...). The clearing handlers only hide result slots; an outcome
// handler reads the texts and choices, asks settle::SettleSheet for the
// answer and writes it into the slots of the rows (PlayerRow) or shows the
// input error. The window itself never computes. A screen reader is told
// each settlement in words: every result, or which fields are wrong.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Opens a web address without blocking; its result is not looked at.
    using UrlOpener = std::function<void(const QUrl&)>;
    // Asks where to save a picture, proposing a path; empty when the user
    // chose nowhere.
    using SavePathChooser = std::function<QString(const QString& proposed)>;

    // `boxes`, `openUrl` and `chooseSavePath` replace the real message
    // boxes, browser start and save dialog (for tests); left empty, the real
    // ones are used.
    explicit TForm1(sheet::MessageBoxes* boxes = nullptr, UrlOpener openUrl = {}, QWidget* parent = nullptr,
        SavePathChooser chooseSavePath = {});
    ~TForm1() override;

    void ClearResults();

    // The address the link on the About overlay opens: its text in lower
    // case as a full address.
    QUrl MakerAddress() const;

private:
    void ConnectHandlers();
    void FormCreate();
    void RefreshTabStops();

    void Kurs1Change();
    void Kurs2Change();
    // The handlers of a player row take its number, 1 to settle::kRows.
    void StavkaChange(int row);
    void VibClick(int row);
    void Win1Click();
    void Win2Click();
    void NoWinClick();
    void SettleFor(settle::Side outcome);
    void CopySettlementClick();
    void SavePictureClick();
    void FakeClick(int row);
    void ForCloseClick();
    void ShowOverlay(
        QFrame* panel, QLabel* image, const char* picture, const char* sharpPicture, QPointer<QWidget>& focusBack);
    void CloseOverlay(QFrame* panel, const QPointer<QWidget>& focusBack, QWidget* opener);
    void HelpInfClick();
    void CloseHelpPanelClick();
    void AboutClick();
    void CloseAboutPanelClick();
    void OrvanelClick();

    struct Texts;
    Texts ReadTexts() const;
    std::array<settle::Side, settle::kRows> ReadChoices() const;
    exporting::SheetEntries ReadEntries() const;

    sheet::Sheet sheet_;
    sheet::SpokenNotice* notice_; // what the last settlement told; hidden once its slots are cleared
    QPointer<QWidget> helpFocusBack_; // where the focus was when an overlay was shown
    QPointer<QWidget> aboutFocusBack_;
    QElapsedTimer sinceClosePressed_; // since "Х" went down

    std::unique_ptr<sheet::MessageBoxes> ownBoxes_;
    sheet::MessageBoxes* boxes_;
    UrlOpener openUrl_;
    SavePathChooser chooseSavePath_;
};

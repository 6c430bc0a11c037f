#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace sheet {

enum class Kind { Panel, Label, Edit, Radio, Button, Image };

struct FontDef {
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

// One control of the sheet: its parent (empty for the client area), name,
// kind, place and size relative to the parent, text and font.
struct ControlDef {
    QString parent;
    QString name;
    Kind kind;
    int x, y, w, h;
    QString text;
    FontDef font;
    QColor color = {};           // text colour where it is not the default
    bool textLeftOfButton = false; // radio buttons
    QString accessibleName = {};   // what a screen reader announces, where the text does not say it
    Qt::Alignment alignment = {};  // labels, where not the default
};

inline constexpr int kClientWidth = 889;  // the right edge of the right-hand buttons
inline constexpr int kClientHeight = 721; // the bottom edge of the last row

// Builds every control of the sheet on `client` in creation order (which is
// also the stacking order, so the overlays come last and lie on top) and
// connects nothing. Labels are sized to their text.
void BuildSheet(QWidget* client, const QString& fontFamily);

// The names of the focusable controls in Tab order.
QStringList TabOrder();

// Sizes a label to its text as the sheet's labels do.
void FitLabel(QLabel* label);

// Sets the colour a widget's text is drawn in.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace sheet

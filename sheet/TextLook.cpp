// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "TextLook.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sheet {
namespace {

// Small text, not bold enough to count as large: WCAG AA.
constexpr double kReadable = 4.5;

double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// Keeps a widget's text in the readable form of its design colour, also when
// the palette it is drawn on changes while the program runs (a desktop
// switching to a dark scheme).
class ReadableText final : public QObject {
public:
    explicit ReadableText(QWidget* widget)
        : QObject(widget)
        , widget_(widget)
    {
        widget->installEventFilter(this);
    }

    void SetDesign(const QColor& design)
    {
        design_ = design;
        Apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            Apply(); // sets the palette only where the colour changes: no second round
        return false;
    }

private:
    void Apply()
    {
        SetExactTextColour(widget_, ReadableOn(design_, widget_->palette().color(widget_->backgroundRole())));
    }

    QWidget* widget_;
    QColor design_;
};

} // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& design, const QColor& background)
{
    // Away from the background's luminance; from one as light as the colour
    // (blue on a blue window) only white can lead far enough.
    const bool lighten = Luminance(background) <= Luminance(design);
    // On a lighter background the colour may read as it does on the grey it
    // was chosen for (the red there: 3.48:1).
    const double enough = lighten ? kReadable : std::min(kReadable, Contrast(design, kDesignGrey));
    if (Contrast(design, background) >= enough)
        return design;
    // Mixing in white (or black) moves the luminance away from the
    // background's step by step: the first step that reads is the least
    // change. On a middle grey a little darker than the colour even white
    // falls short (red on #777777: 4.48:1) where black reads (4.69:1): one of
    // the two always reads at 4.58:1 or more, so then the other way is taken.
    const auto mix = [&design, &background](int end) {
        QColor mixed = design;
        for (int step = 1; step <= 255 && Contrast(mixed, background) < kReadable; ++step) {
            const auto toward = [step, end](int channel) { return channel + (end - channel) * step / 255; };
            mixed.setRgb(toward(design.red()), toward(design.green()), toward(design.blue()));
        }
        return mixed;
    };
    const QColor away = mix(lighten ? 255 : 0);
    return Contrast(away, background) >= kReadable ? away : mix(lighten ? 0 : 255);
}

void SetExactTextColour(QWidget* widget, const QColor& colour)
{
    if (widget->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, const QColor& design)
{
    ReadableText* readable = nullptr;
    for (QObject* child : widget->children()) {
        if (auto* found = dynamic_cast<ReadableText*>(child))
            readable = found;
    }
    (readable ? readable : new ReadableText(widget))->SetDesign(design);
}

} // namespace sheet

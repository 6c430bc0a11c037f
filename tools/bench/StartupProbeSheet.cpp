// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The program's own start-up, up to the first frame.
#include "FirstPaint.h"
#include "RunVelmora.h"

int main(int argc, char* argv[])
{
    return RunVelmora(argc, argv, [](QWidget& window) { new FirstPaint(&window); });
}

// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RunVelmora.h"

int main(int argc, char* argv[])
{
    return RunVelmora(argc, argv);
}

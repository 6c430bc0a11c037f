// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QLocale;
class QTranslator;

// Loads Qt's own texts (such as the message boxes' buttons) for `locale`
// into `translator` and installs it; false when Qt has none for it.
bool InstallQtTranslations(QTranslator& translator, const QLocale& locale);

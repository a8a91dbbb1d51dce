// The program's texts in the user's language: English as written in the code, Japanese from the
// translation built into the program.
#pragma once

class QLocale;

// InstallTranslations(QLocale::system()) before the first window or message: Japanese when the first
// of the locale's languages that the program has is Japanese, English otherwise. May be called again
// to switch: the translation it installed before is removed first.
void InstallTranslations(const QLocale& locale);

#include "ui/Translations.h"

#include <memory>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translation in use, if any; English, the language of the code, needs none.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// QTranslator::load(locale, ...) would take the first language it finds a file for, so a user who
// prefers English and also lists Japanese would get Japanese: English has no file of its own. The
// languages are walked here instead, and the first one the program speaks wins.
bool PrefersJapanese(const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Japanese)
            return true;
        if (language == QLocale::English)
            return false;
    }
    return false;
}

}  // namespace

void InstallTranslations(const QLocale& locale)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (!PrefersJapanese(locale))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/tonvista_ja.qm")) && QCoreApplication::installTranslator(translator.get()))
        installed = std::move(translator);
}

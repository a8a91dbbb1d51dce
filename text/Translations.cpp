#include "text/Translations.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The translations in use; English, the language of the code, needs none.
std::vector<std::unique_ptr<QTranslator>>& Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// QTranslator::load(locale, ...) would take the first language it finds a file for, so a user who
// prefers English and also lists Japanese would get Japanese: English has no file of its own. The
// languages are walked here instead, and the first one the program speaks wins.
bool PrefersJapanese(const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Japanese) return true;
        if (language == QLocale::English) return false;
    }
    return false;
}

void Install(const QString& file, const QString& folder = QString())
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
        Installed().push_back(std::move(translator));
}

}  // namespace

void InstallTranslations(const QLocale& locale)
{
    for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    if (!PrefersJapanese(locale)) return;
    // Qt's own texts first (the fields' context menus, the buttons of the error box), where Debian's
    // Qt translations are installed; ours, installed last, take precedence over them.
    Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral(":/i18n/tonvista_ja.qm"));
}

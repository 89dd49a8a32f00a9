// An installed program: the executable in PREFIX/bin, its data in PREFIX/share/tarnello. It starts on
// those data and keeps its settings in the user's configuration folder, writing nothing into the
// installation even where it could (a program run by root).

#include "GuiHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tarnello::ui::test {

namespace {

// $XDG_CONFIG_HOME set for one test and put back afterwards, also when the test stops early.
struct ConfigHome {
    explicit ConfigHome(const QString& folder) : saved(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    ~ConfigHome() {
        if (saved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved);
    }
    QByteArray saved;
};

} // namespace

TEST(InstalledProgram, StartsOnTheSharedDataAndWritesOnlyIntoTheUsersFolder) {
    ProgramFolder data; // the language files, database and styles, here as PREFIX/share/tarnello
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share")));
    ASSERT_TRUE(
        QFile::link(QDir(data.path()).absolutePath(), prefix.path() + QStringLiteral("/share/tarnello")));
    QTemporaryDir config;
    const ConfigHome configHome(config.path());

    {
        auto log = std::make_shared<ScriptedDialogs::Log>();
        AppController app(prefix.path() + QStringLiteral("/bin/"), std::make_unique<ScriptedDialogs>(log));
        EXPECT_TRUE(app.settingsPaths().besideProgram.empty());
        app.startDisclaimer();
        ASSERT_TRUE(app.acceptDisclaimer());
        EXPECT_FALSE(app.state().app.Database.SectionNames.empty());
        EXPECT_TRUE(log->messages.isEmpty()) << log->messages.join(QLatin1Char('\n')).toStdString();
        app.mainWindow()->close();
        EXPECT_TRUE(app.ended());
    }

    const QString settings = config.path() + QStringLiteral("/tarnello/") +
                             QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                             QStringLiteral(".INI");
    EXPECT_TRUE(QFile::exists(settings)) << settings.toStdString();
    EXPECT_TRUE(QDir(prefix.path() + QStringLiteral("/bin")).isEmpty());
    EXPECT_TRUE(QDir(data.path())
                    .entryList({QStringLiteral("*.INI"), QStringLiteral("*.txt")}, QDir::Files)
                    .isEmpty());
}

} // namespace tarnello::ui::test

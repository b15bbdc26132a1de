// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The store's problems reach the player in the player's language: with the
// game's translations installed as the game installs them, a damaged history
// file and a missing back end are told in German, French or Spanish, and the
// sentence still names the files concerned. English, with nothing installed,
// keeps the store's own sentences.
#include "storage/game_store.h"
#include "toolkit/translations.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using storage::GameStore;

class TestStoreMessages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void damagedFileIsToldInTheLanguage_data();
    void damagedFileIsToldInTheLanguage();
    void missingBackendIsToldInTheLanguage_data();
    void missingBackendIsToldInTheLanguage();

private:
    // The one problem the store reports on opening `store` at `path`.
    static QString problemOnOpening(GameStore& store, const QString& path);
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<tk::Translations> translations_;
};

void TestStoreMessages::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestStoreMessages::cleanup()
{
    translations_.reset();
}

QString TestStoreMessages::problemOnOpening(GameStore& store, const QString& path)
{
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path);
    if (problems.count() != 1)
        return QStringLiteral("%1 problems: %2").arg(problems.count()).arg(store.problem());
    return problems[0][0].toString();
}

void TestStoreMessages::damagedFileIsToldInTheLanguage_data()
{
    // How the language's own sentence for each fault begins, and where it
    // names the files.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("missing");
    QTest::newRow("German") << "de"
                            << "Die Spielchronik %1 war beschädigt"
                            << "%1 liegt in keinem von %2";
    QTest::newRow("French") << "fr"
                            << "L'historique des parties %1 était endommagé"
                            << "%1 ne se trouve dans aucun de %2";
    QTest::newRow("Spanish") << "es"
                             << "El historial de partidas %1 estaba dañado"
                             << "%1 no está en ninguna de %2";
    QTest::newRow("English, nothing installed") << "en"
                                                << "The game history %1 was damaged"
                                                << "%1 is in none of %2";
}

void TestStoreMessages::damagedFileIsToldInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, damaged);
    translations_ =
        std::make_unique<tk::Translations>(QStringLiteral("pentaro"), QLocale(language));
    QCOMPARE(translations_->isTranslated(), language != u"en");
    const QString path = dir_->filePath(QStringLiteral("pentaro.sqlite"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(4096, 'x')), qint64(4096));
    file.close();

    GameStore store;
    const QString message = problemOnOpening(store, path);
    const QStringList aside = QDir(dir_->path()).entryList({QStringLiteral("*.damaged-*")});
    QCOMPARE(aside.size(), 1);
    const QString where = QDir::toNativeSeparators(path);
    const QString kept = QDir::toNativeSeparators(dir_->filePath(aside[0]));
    QVERIFY2(message.startsWith(damaged.arg(where)), qPrintable(message));
    // The file itself, then the name it is kept under (which begins with it).
    QVERIFY2(message.count(where) == 2 && message.indexOf(kept) > message.indexOf(where),
             qPrintable(message));
}

void TestStoreMessages::missingBackendIsToldInTheLanguage_data()
{
    damagedFileIsToldInTheLanguage_data();
}

void TestStoreMessages::missingBackendIsToldInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, missing);
    translations_ =
        std::make_unique<tk::Translations>(QStringLiteral("pentaro"), QLocale(language));
    const QString folder = QDir::toNativeSeparators(dir_->path());
    GameStore store(QStringList{dir_->path()});
    const QString message =
        problemOnOpening(store, dir_->filePath(QStringLiteral("pentaro.sqlite")));
    QVERIFY2(message.contains(missing.arg(GameStore::backendFile(), folder)), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestStoreMessages)
#include "tst_store_messages.moc"

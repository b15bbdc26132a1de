// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/owner_locks.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace storage {

namespace {

constexpr char lockSuffix[] = ".lock";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

OwnerLocks::OwnerLocks(QString folder)
    : folder_(std::move(folder))
{
}

OwnerLocks::~OwnerLocks()
{
    if (fd_ < 0)
        return;
    // Removed while still locked, so that no one takes an ended program's
    // file for a running one's.
    ::unlink(encoded(lockPath(token_)).constData());
    ::close(fd_);
}

QString OwnerLocks::lockPath(const QString& token) const
{
    return folder_ + u'/' + token + QLatin1String(lockSuffix);
}

bool OwnerLocks::hold(const QString& token)
{
    if (!QDir().mkpath(folder_))
        return false;
    clearEnded();
    // Made and locked under a name no one looks at, then put in place: a
    // lock file is never seen unlocked while its program runs.
    const QString taking = folder_ + QStringLiteral("/.") + token + QStringLiteral(".taking");
    const int fd = ::open(encoded(taking).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(encoded(taking).constData(), encoded(lockPath(token)).constData()) != 0) {
        ::unlink(encoded(taking).constData());
        ::close(fd);
        return false;
    }
    fd_ = fd;
    token_ = token;
    return true;
}

bool OwnerLocks::isRunning(const QString& token) const
{
    if (token.isEmpty())
        return false;
    if (fd_ >= 0 && token == token_)
        return true;
    const QByteArray path = encoded(lockPath(token));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT; // no file: no program holds it
    // Taking the lock proves its program ended; failing to, for whatever
    // reason, is not taken as proof that it did.
    const bool running = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!running)
        ::unlink(path.constData());
    ::close(fd);
    return running;
}

void OwnerLocks::clearEnded() const
{
    const QStringList locks = QDir(folder_).entryList(
        {QStringLiteral("*") + QLatin1String(lockSuffix)}, QDir::Files | QDir::Hidden);
    for (const QString& name : locks)
        isRunning(name.chopped(int(qstrlen(lockSuffix))));
}

} // namespace storage

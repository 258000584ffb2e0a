#pragma once
// One test of this same executable run in a process of its own, for what
// only a whole process shows: how it ends, a signal that kills it, two
// copies at work at once. The child's tests are disabled (DISABLED_), so a
// normal run skips them, and take what the parent hands them from the
// environment, which a normal run leaves unset.
#include "support/patience.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

namespace vantrel::testing {

// How long a test waits for a child test, a test of this executable run
// alone, to end: one that starts the whole application on a machine busy
// with other work may need minutes, a failing one still reports what failed
// after waits of its own, and only a child that hangs waits it out.
constexpr int kChildPatienceMs = 10 * 60 * 1000;

class ChildTest {
public:
    // Starts `test` ("Suite.DISABLED_Name") with `extra` added to this
    // process's environment.
    ChildTest(const char* test, const QProcessEnvironment& extra)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~ChildTest()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kPatienceMs);
        }
    }
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    // Whether the child ended within `milliseconds`; one that did not is killed.
    bool ended(int milliseconds)
    {
        if (process_.waitForFinished(milliseconds))
            return true;
        process_.kill();
        process_.waitForFinished(kPatienceMs);
        return false;
    }
    // Ended by itself (no signal) with this status.
    bool exitedWith(int status) const
    {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == status;
    }
    // The child's test ran and every assertion in it held.
    bool passed() { return output().contains("[  PASSED  ] 1 test."); }
    const QByteArray& output()
    {
        output_ += process_.readAll();
        return output_;
    }

private:
    QProcess process_;
    QByteArray output_;
};

// In the child: what the parent handed over, empty in a normal run.
inline QString fromParent(const char* name) { return qEnvironmentVariable(name); }

} // namespace vantrel::testing

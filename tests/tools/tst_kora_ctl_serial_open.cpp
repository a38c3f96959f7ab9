// kora-ctl on a serial port that does not open: a port the user may not open says how to get the
// right, a port another program holds names that program. Real pseudo-terminals; kora-ctl runs
// as its own process, through the same controller as the window.
//
// Root may open any device file whatever its modes, and the tests run as root in CI: there the
// kora-ctl process gives up root (becomes nobody) before it starts, so the modes count again.
// Run as another user, the terminal's modes are simply taken away.

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QTest>

#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;

/// A pseudo-terminal whose master end stays open while the test runs.
struct Pty {
    int master = -1;
    QString path;
    Pty() {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        ::close(slave);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty() {
        if (master >= 0) ::close(master);
    }
};

/// Runs kora-ctl readout on `port`; as root, as nobody when `dropRoot`.
struct CtlRun {
    int exitCode = -1;
    QString err;
};
CtlRun readout(const QString& port, bool dropRoot) {
    QProcess ctl;
    if (dropRoot) {
        ctl.setChildProcessModifier([] {
            const gid_t group = NobodyId;
            if (::setgroups(1, &group) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
                ::_exit(99);
        });
    }
    ctl.start(KORA_CTL_PATH, {"readout", "--serial", port, "--timeout", "60"});
    CtlRun run;
    if (!ctl.waitForStarted(10000) || !ctl.waitForFinished(60000)) {
        run.err = "kora-ctl did not run to its end: " + ctl.errorString();
        return run;
    }
    run.exitCode = ctl.exitCode();
    run.err = QString::fromLocal8Bit(ctl.readAllStandardError());
    return run;
}

} // namespace

class TestKoraCtlSerialOpen : public QObject {
    Q_OBJECT
private slots:
    void permissionDenied();
    void portInUse();
};

void TestKoraCtlSerialOpen::permissionDenied() {
    Pty pty;
    QVERIFY2(!pty.path.isEmpty(), "no pseudo-terminal");
    const bool root = ::geteuid() == 0;
    // As root the terminal stays root's own and nobody opens it; otherwise its owner loses the
    // right to read and write it.
    QCOMPARE(::chmod(qPrintable(pty.path), root ? 0600 : 0000), 0);

    const CtlRun run = readout(pty.path, root);
    // A container may deny even root the change of user; then the modes cannot be tried here.
    if (run.exitCode == 99) QSKIP("kora-ctl could not give up root (no CAP_SETUID)");
    QCOMPARE(run.exitCode, 1);
    const QString expected = "You may not open " + pty.path +
                             ". Add yourself to the group dialout (sudo usermod -aG dialout "
                             "$USER) and log in again.";
    QVERIFY2(run.err.contains(expected), qPrintable(run.err));
}

void TestKoraCtlSerialOpen::portInUse() {
    Pty pty;
    QVERIFY2(!pty.path.isEmpty(), "no pseudo-terminal");
    // This test is the other program: it holds the port as a serial program does (a lock file
    // and an exclusive open).
    QSerialPort holder(pty.path);
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    const CtlRun run = readout(pty.path, false);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(pty.path + " is in use by another program"), qPrintable(run.err));
#ifdef Q_OS_LINUX
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    const QString me = QString::fromLocal8Bit(comm.readAll()).trimmed();
    const QString named = me + " (" + QString::number(QCoreApplication::applicationPid()) + ")";
    QVERIFY2(run.err.contains(named), qPrintable(run.err + " lacks " + named));
#endif
}

QTEST_GUILESS_MAIN(TestKoraCtlSerialOpen)
#include "tst_kora_ctl_serial_open.moc"

// A monkey in front of the real window: random clicks, keys, page switches and dialogs against
// the simulated transponder while the link loses answers, answers late, refuses settings and is
// pulled and plugged back in. After every step the window must still answer, no modal dialog may
// stay stuck, the busy lock may not be held without a job, and nothing may crash.
//
// KORA_MONKEY_SECONDS (default 60) bounds the run, KORA_MONKEY_SEED (default 14) seeds every
// choice of the monkey and of the simulator's faults: a seed repeats the same sequence of
// decisions (the timing of the answers still varies from run to run).
// KORA_MONKEY_VERBOSE=1 prints every step as it is taken. Runs longer than about four minutes
// need QTEST_FUNCTION_TIMEOUT (milliseconds) above them: QtTest stops a test function after
// five minutes of its own.

#include "WindowRig.h"
#include "app/config/ConfigPage.h"
#include "app/pages/InformationPopup.h"
#include "ui_MainForm.h"
#include "views/ClickablePanel.h"
#include "views/InformationPopupDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KORA_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORA_MONKEY_ASAN 1
#endif
#endif
#ifdef KORA_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// --- the last steps, kept where a crash handler can still print them -------------------------

constexpr int kKeptSteps = 30;
constexpr int kStepText = 200;

struct StepRing {
    std::array<std::array<char, kStepText>, kKeptSteps> lines{};
    std::atomic<int> count{0};
    std::uint32_t seed = 0;
    std::mutex mutex; ///< the watchdog thread reads while the test writes

    bool verbose = false; ///< every step to stderr as it is taken (KORA_MONKEY_VERBOSE)

    void add(const QString& text) {
        if (verbose) std::fprintf(stderr, "monkey %6d %s\n", count.load() + 1, qPrintable(text));
        const std::lock_guard lock(mutex);
        const int n = count.load();
        std::snprintf(lines[std::size_t(n % kKeptSteps)].data(), kStepText, "%6d %s", n + 1,
                      text.toLocal8Bit().constData());
        count.store(n + 1);
    }
    /// Writes the seed and the last steps with write(2) only, so a signal handler may call it.
    void dump() const {
        char head[160];
        const int n = count.load();
        const int len = std::snprintf(head, sizeof head,
                                      "monkey: seed %u (KORA_MONKEY_SEED=%u repeats the run), "
                                      "%d steps; the last ones:\n",
                                      seed, seed, n);
        [[maybe_unused]] ssize_t w = ::write(2, head, std::size_t(len));
        for (int i = std::max(0, n - kKeptSteps); i < n; ++i) {
            const char* line = lines[std::size_t(i % kKeptSteps)].data();
            w = ::write(2, line, std::strlen(line));
            w = ::write(2, "\n", 1);
        }
    }
};

StepRing g_ring;

extern "C" void monkeyFatalSignal(int sig) {
    g_ring.dump();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef KORA_MONKEY_ASAN
extern "C" void monkeySanitizerDeath() {
    g_ring.dump();
}
#endif

/// Opens whatever the window asks the desktop to open (a browser) here instead.
class UrlSink : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Controls the monkey leaves alone: the port choice stays on the simulator, no host or port is
// typed (nothing may leave this machine's loopback), and nothing starts another program.
const QStringList kForbidden = {
    QStringLiteral("ComboBox_Connection_ComPort"),
    QStringLiteral("ComboEdit_Connection_IPs"),
    QStringLiteral("NumberBox_Connection_Port"),
    QStringLiteral("Button_Info_Update"),
    QStringLiteral("Layout_SetupWiFi_LANInterface_OpenInterface"),
};

bool forbidden(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (kForbidden.contains(p->objectName())) return true;
    return false;
}

bool interactive(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QSlider*>(w) || qobject_cast<TClickablePanel*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

struct FaultPhase {
    const char* name;
    SimFaultOptions faults;
};

std::vector<FaultPhase> faultPhases() {
    // A clean link comes up most often, so the monkey also gets to the pages behind a connection.
    std::vector<FaultPhase> phases;
    phases.push_back({"clean link", {}});
    phases.push_back({"clean link", {}});
    phases.push_back({"clean link", {}});
    SimFaultOptions lossy;
    lossy.dropAnswers = 0.3;
    phases.push_back({"30 % of answers lost", lossy});
    SimFaultOptions slow;
    slow.delayMs = 1500;
    phases.push_back({"answers 1.5 s late", slow});
    SimFaultOptions refusing;
    refusing.refuseSetting = {"SSD", "CPA", "ANCHOR", "NINA-AP", "NINA-ST", "MMSI", "VSD"};
    phases.push_back({"settings refused", refusing});
    SimFaultOptions silent;
    silent.neverAnswer = {"NDFILT", "NINA-ST", "CPA"};
    phases.push_back({"some items never answered", silent});
    SimFaultOptions noisy;
    noisy.corruptChecksums = 0.1;
    noisy.garbage = 0.1;
    noisy.splitWrites = true;
    noisy.dropAnswers = 0.1;
    phases.push_back({"noisy line", noisy});
    SimFaultOptions mute;
    mute.neverAnswer = {"MMSI"};
    phases.push_back({"MMSI never answered", mute});
    return phases;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void run();
    void cleanupTestCase();

private:
    // The steps.
    void step();
    void clickSomething(QWidget* top);
    void pressKey(QWidget* top);
    void typeText(QWidget* top);
    void switchPage();
    void openDialog();
    void injectFault();
    void serveFileDialogs();
    void servePopupMenus();
    void closeModal(QWidget* modal);

    // The checks.
    void checkAnswers();
    void checkModal();
    void checkBusy();
    void fail(const QString& what);
    bool failed() const { return !m_failure.isEmpty(); }

    QWidget* target();
    void note(const QString& text);
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    double seconds(Clock::time_point since) const {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }
    bool jobRunning();

    std::unique_ptr<WindowRig> m_rig;
    QTemporaryDir m_dir;
    UrlSink m_urls;
    std::mt19937 m_random;
    std::uint32_t m_seed = 14;
    int m_seconds = 60;
    int m_slow = 1;
    std::vector<FaultPhase> m_phases;
    QString m_failure;

    // Faults.
    Clock::time_point m_replugAt{};
    bool m_unplugged = false;
    int m_phaseChanges = 0;

    // The modal dialog in front, and since when it is being closed.
    QPointer<QWidget> m_modal;
    int m_modalSteps = 0;
    int m_modalBudget = 0;
    bool m_closing = false;
    Clock::time_point m_closingSince{};
    Clock::time_point m_closingIdleSince{}; ///< closing while no job ran
    int m_modalsSeen = 0;
    int m_modalsClosed = 0;
    int m_fileDialogs = 0;
    qsizetype m_popupsShown = 0;

    // The busy lock.
    bool m_busyIdle = false;
    Clock::time_point m_busyIdleSince{};
    bool m_busy = false;
    Clock::time_point m_busySince{};
    double m_longestBusy = 0;

    // The event loop.
    qint64 m_maxLatencyMs = 0;
    std::atomic<qint64> m_heartbeat{0}; ///< ms since the epoch of m_epoch, set by the main thread
    std::atomic<int> m_stepsDone{0};
    std::atomic<bool> m_stopWatchdog{false};
    QElapsedTimer m_epoch;
    std::thread m_watchdog;
    QTimer m_beat;
    int m_steps = 0;
    int m_connects = 0;
};

void TestMonkey::initTestCase() {
    m_seconds = envInt("KORA_MONKEY_SECONDS", 60);
    m_seed = std::uint32_t(envInt("KORA_MONKEY_SEED", 14));
    m_slow = slowdown();
    m_random.seed(m_seed);
    g_ring.seed = m_seed;
    g_ring.verbose = qEnvironmentVariableIntValue("KORA_MONKEY_VERBOSE") > 0;
    m_phases = faultPhases();
    QVERIFY(m_dir.isValid());
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

void TestMonkey::cleanupTestCase() {
    m_stopWatchdog = true;
    if (m_watchdog.joinable()) m_watchdog.join();
    m_beat.stop();
    m_rig.reset();
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QWidget* TestMonkey::target() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QList<QWidget*> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window && !qobject_cast<QDialog*>(w))
            tops << w;
    // Mostly the main window; the ship list and the map now and then.
    if (tops.size() > 1 && chance(0.2)) return tops[pick(int(tops.size()))];
    return m_rig->window.get();
}

void TestMonkey::note(const QString& text) {
    // Each step with the state it was taken in: connected/connecting, busy, job, page.
    const TKoraController& c = *m_rig->controller;
    g_ring.add(QStringLiteral("[%1%2 %3 p%4] %5")
                   .arg(QLatin1String(c.KORA_Connected ? "C" : (c.bConnecting ? "c" : "-")),
                        QLatin1String(m_rig->sim->plugged() ? " " : "x"))
                   .arg(c.Busy()
                            ? (jobRunning() ? QStringLiteral("busy+job") : QStringLiteral("BUSY"))
                            : QStringLiteral("idle"))
                   .arg(int(c.PageShown().main))
                   .arg(text));
}

bool TestMonkey::jobRunning() {
    TKoraController& c = *m_rig->controller;
    const TSequencer& s = c.Sequencer();
    return c.bConnecting || (!s.isStopped() && s.isTimerActive()) || c.StepsRunning() ||
           c.bFactoryResetRunning || c.IsFormattingSDCard || c.bModuleResetPending ||
           m_rig->window->configPage().isProgramming();
}

void TestMonkey::fail(const QString& what) {
    if (failed()) return; // the first failure ends the run
    m_failure = what;
    std::fprintf(stderr, "monkey: FAILED: %s\n", qPrintable(what));
    g_ring.dump();
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

// --- steps ------------------------------------------------------------------------------------

void TestMonkey::clickSomething(QWidget* top) {
    QList<QWidget*> candidates;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && interactive(w) && !forbidden(w) &&
            w->window() == top && !w->visibleRegion().isEmpty())
            candidates << w;
    if (qobject_cast<QAbstractButton*>(top) || interactive(top)) candidates << top;
    if (candidates.isEmpty()) {
        note(QStringLiteral("click: nothing enabled in %1").arg(top->objectName()));
        return;
    }
    QWidget* w = candidates[pick(int(candidates.size()))];
    // A read-out takes seconds; cancelling most of them would leave the connected pages
    // untried. The switch is still pressed during one now and then.
    if (m_rig->controller->bConnecting &&
        w == m_rig->window->connectionPage().form().Rectangle_ConnectOverlay && !chance(0.1)) {
        note(QStringLiteral("click: the connect switch spared while connecting"));
        return;
    }
    QPoint at = w->rect().center();
    if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->count() > 0) {
        at = bar->tabRect(pick(bar->count())).center();
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        w = view->viewport();
        at = QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
    } else if (w->width() > 4 && w->height() > 4 && chance(0.3)) {
        at = QPoint(1 + pick(w->width() - 2), 1 + pick(w->height() - 2));
    }
    const bool twice = chance(0.1);
    note(QStringLiteral("%1 %2 (%3) in %4")
             .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                  w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName()
                                                                 : w->objectName(),
                  QString::fromLatin1(w->metaObject()->className()), top->objectName()));
    if (twice)
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void TestMonkey::pressKey(QWidget* top) {
    static const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* name;
    } keys[] = {
        {Qt::Key_Escape, {}, "Esc"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Backspace, {}, "Backspace"},
    };
    const auto& k = keys[pick(int(std::size(keys)))];
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != top) focus = top;
    if (forbidden(focus) && k.key != Qt::Key_Tab && k.key != Qt::Key_Backtab) {
        note(QStringLiteral("key %1 skipped: focus on %2")
                 .arg(QLatin1String(k.name), focus->objectName()));
        return;
    }
    note(QStringLiteral("key %1 on %2").arg(QLatin1String(k.name), focus->objectName()));
    QTest::keyClick(focus, k.key, k.mods);
}

void TestMonkey::typeText(QWidget* top) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != top || forbidden(focus)) {
        note(QStringLiteral("typing skipped: no focus in %1").arg(top->objectName()));
        return;
    }
    static const QStringList words = {
        QStringLiteral("211234560"),   QStringLiteral("0"),        QStringLiteral("999999999"),
        QStringLiteral("EVIL,NAME*1"), QStringLiteral("SEA BIRD"), QStringLiteral("-5"),
        QStringLiteral("12.5"),        QStringLiteral("harbor7Q"), QStringLiteral("ÄÖÜ$!"),
        QStringLiteral("  "),          QStringLiteral("1000000"),  QStringLiteral("DL1234"),
    };
    QString text = words[pick(int(words.size()))];
    if (chance(0.3)) {
        text.clear();
        const QString alphabet = QStringLiteral("abcXYZ0123456789 .,-*$");
        for (int i = 0, n = 1 + pick(12); i < n; ++i)
            text += alphabet[pick(int(alphabet.size()))];
    }
    note(QStringLiteral("type \"%1\" into %2").arg(text, focus->objectName()));
    QTest::keyClicks(focus, text);
}

void TestMonkey::switchPage() {
    TMainForm& w = *m_rig->window;
    switch (pick(3)) {
    case 0: {
        const auto page = TMainPage(pick(6));
        note(QStringLiteral("page %1").arg(int(page)));
        w.ShowPage(page);
        break;
    }
    case 1: {
        const auto tab = TSetupTab(pick(9));
        note(QStringLiteral("setup tab %1").arg(int(tab)));
        w.ShowSetupTab(tab);
        break;
    }
    default: {
        const auto tab = TDiagTab(pick(5));
        note(QStringLiteral("diagnostics tab %1").arg(int(tab)));
        w.ShowDiagnosticsTab(tab);
        break;
    }
    }
}

void TestMonkey::openDialog() {
    TMainForm& w = *m_rig->window;
    Ui::MainForm& ui = w.form();
    switch (pick(6)) {
    case 0:
        note(QStringLiteral("Info button"));
        if (ui.Button_Info->isEnabled()) QTest::mouseClick(ui.Button_Info, Qt::LeftButton);
        break;
    case 1:
        note(QStringLiteral("Ctrl+L (ship list)"));
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        break;
    case 2:
        note(QStringLiteral("Ctrl+M (map)"));
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        break;
    case 3:
        note(QStringLiteral("Alt+right-click on Info (pages without a transponder)"));
        QTest::mousePress(ui.Button_Info, Qt::RightButton, Qt::AltModifier);
        QTest::mouseRelease(ui.Button_Info, Qt::RightButton, Qt::AltModifier);
        break;
    case 4: {
        TClickablePanel* panel = chance(0.5) ? ui.Panel_StatusBar_Anchor : ui.Panel_StatusBar_MIOT;
        note(QStringLiteral("Alt+right-click on %1 (administrator)").arg(panel->objectName()));
        QTest::mousePress(panel, Qt::RightButton, Qt::AltModifier);
        QTest::mouseRelease(panel, Qt::RightButton, Qt::AltModifier);
        break;
    }
    default:
        if (m_rig->controller->bConnecting && !chance(0.1)) {
            note(QStringLiteral("connect switch spared while connecting"));
            break;
        }
        note(QStringLiteral("connect switch"));
        m_rig->window->ShowPage(TMainPage::Connection);
        if (QWidget* overlay = w.connectionPage().form().Rectangle_ConnectOverlay;
            overlay->isVisible() && overlay->isEnabled())
            m_rig->clickConnect();
        break;
    }
}

void TestMonkey::injectFault() {
    KoraSim& sim = *m_rig->sim;
    // Pulling the cable of a window that is not connected tests little: the monkey pulls it
    // while a connection is up or being made, and lets the read-out finish now and then.
    const TKoraController& c = *m_rig->controller;
    if (!m_unplugged && (c.KORA_Connected || c.bConnecting) && chance(0.3)) {
        const int outMs = 300 + pick(4000);
        note(QStringLiteral("FAULT: cable pulled for %1 ms").arg(outMs));
        sim.unplug();
        m_unplugged = true;
        m_replugAt = Clock::now() + std::chrono::milliseconds(outMs);
        return;
    }
    const FaultPhase& phase = m_phases[std::size_t(pick(int(m_phases.size())))];
    note(QStringLiteral("FAULT: %1").arg(QLatin1String(phase.name)));
    sim.setFaults(phase.faults);
    ++m_phaseChanges;
}

/// Chooses `path` in a file dialog the way a user types it, and accepts. The name goes into the
/// dialog's name field (selectFile() may keep a suggested name while the folder still loads), and
/// an existing file is replaced without the dialog's own question, which would run a loop of its
/// own and stall the monkey's step.
static void chooseFile(QFileDialog* dialog, const QString& path) {
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, with its checks
}

void TestMonkey::serveFileDialogs() {
    // A file dialog gets a file in the run's own folder (or is cancelled): the monkey never
    // browses this machine's files.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        ++m_fileDialogs;
        dialog->setDirectory(m_dir.path());
        if (dialog->acceptMode() == QFileDialog::AcceptSave && chance(0.8)) {
            const QString path = m_dir.filePath(QStringLiteral("monkey-%1.%2")
                                                    .arg(m_fileDialogs)
                                                    .arg(dialog->defaultSuffix().isEmpty()
                                                             ? QStringLiteral("json")
                                                             : dialog->defaultSuffix()));
            note(QStringLiteral("file dialog \"%1\": save %2").arg(dialog->windowTitle(), path));
            chooseFile(dialog, path);
            continue;
        }
        const QStringList saved =
            QDir(m_dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (dialog->acceptMode() == QFileDialog::AcceptOpen && !saved.isEmpty() && chance(0.8)) {
            const QString path = m_dir.filePath(saved[pick(int(saved.size()))]);
            note(QStringLiteral("file dialog \"%1\": open %2").arg(dialog->windowTitle(), path));
            chooseFile(dialog, path);
            continue;
        }
        note(QStringLiteral("file dialog \"%1\": cancelled").arg(dialog->windowTitle()));
        dialog->reject();
    }
}

void TestMonkey::servePopupMenus() {
    // An open combo box list or menu: an entry or Esc.
    for (int i = 0; i < 3; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        if (chance(0.6)) {
            const int downs = pick(4);
            note(QStringLiteral("popup list: %1 x Down, Enter").arg(downs));
            for (int d = 0; d < downs; ++d)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        } else {
            note(QStringLiteral("popup list: Esc"));
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    }
}

void TestMonkey::closeModal(QWidget* modal) {
    // Esc first; the dialog's own way out (Close, Cancel, OK, No) now and then.
    QList<QAbstractButton*> ways;
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        const QString t = b->text().remove(u'&');
        if (b->isVisible() && b->isEnabled() && !forbidden(b) &&
            (t == u"Close" || t == u"Cancel" || t == u"OK" || t == u"No"))
            ways << b;
    }
    if (!ways.isEmpty() && chance(0.4)) {
        QAbstractButton* b = ways[pick(int(ways.size()))];
        note(QStringLiteral("closing %1: %2").arg(modal->objectName(), b->text()));
        QTest::mouseClick(b, Qt::LeftButton);
        return;
    }
    note(QStringLiteral("closing %1: Esc").arg(modal->objectName()));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == modal ? focus : modal, Qt::Key_Escape);
}

void TestMonkey::step() {
    ++m_steps;
    m_stepsDone = m_steps;
    KoraSim& sim = *m_rig->sim;
    if (m_unplugged && Clock::now() >= m_replugAt) {
        note(QStringLiteral("FAULT: cable plugged back in"));
        if (!sim.replug())
            fail(QStringLiteral("the simulator's link could not be plugged back in"));
        m_unplugged = false;
    }
    serveFileDialogs();
    servePopupMenus();

    QWidget* modal = QApplication::activeModalWidget();
    if (modal && m_closing && modal == m_modal) {
        closeModal(modal);
        return;
    }
    QWidget* top = target();
    // A window that is not connected has little to offer: the monkey plugs in more often then.
    TKoraController& c = *m_rig->controller;
    if (!modal && !c.KORA_Connected && !c.bConnecting && chance(0.25)) {
        note(QStringLiteral("connect switch (not connected)"));
        m_rig->window->ShowPage(TMainPage::Connection);
        if (QWidget* overlay = m_rig->window->connectionPage().form().Rectangle_ConnectOverlay;
            overlay->isVisible() && overlay->isEnabled())
            m_rig->clickConnect();
        return;
    }
    const int roll = pick(100);
    if (roll < 40) {
        clickSomething(top);
    } else if (roll < 55) {
        pressKey(top);
    } else if (roll < 63) {
        typeText(top);
    } else if (roll < 71 && !modal) {
        switchPage();
    } else if (roll < 80 && !modal) {
        openDialog();
    } else if (roll < 84) {
        injectFault();
    } else {
        const int ms = 200 + pick(1500);
        note(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }
}

// --- checks -----------------------------------------------------------------------------------

void TestMonkey::checkAnswers() {
    // A timer of 0 ms must fire promptly: the event loop turns. Generous (the machine is shared,
    // sanitizers slow everything down): this catches a window that hangs, not a slow one.
    const qint64 limitMs = 5000LL * m_slow;
    QElapsedTimer t;
    t.start();
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    while (!fired && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const qint64 ms = t.elapsed();
    m_maxLatencyMs = std::max(m_maxLatencyMs, ms);
    if (!fired)
        fail(QStringLiteral("the window did not answer: a 0 ms timer did not fire within %1 ms")
                 .arg(limitMs));
}

void TestMonkey::checkModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != m_modal) {
        if (m_modal && !m_modal->isVisible()) ++m_modalsClosed;
        m_modal = modal;
        m_modalSteps = 0;
        m_modalBudget = 2 + pick(12);
        m_closing = false;
        if (modal) {
            ++m_modalsSeen;
            note(QStringLiteral("modal dialog in front: %1 \"%2\"")
                     .arg(modal->objectName(), modal->windowTitle()));
        }
        return;
    }
    if (!modal) return;
    if (!m_closing && ++m_modalSteps >= m_modalBudget) {
        m_closing = true;
        m_closingSince = m_closingIdleSince = Clock::now();
        return;
    }
    if (!m_closing) return;
    // A dialog may refuse to close while its job runs; once nothing runs, it must go. The
    // pop-up showing its next waiting message counts as closed.
    const qsizetype popups = m_rig->popup().shown().size();
    if (jobRunning() || m_rig->controller->Busy() || popups != m_popupsShown)
        m_closingIdleSince = Clock::now();
    m_popupsShown = popups;
    const double idle = seconds(m_closingIdleSince), total = seconds(m_closingSince);
    if (idle > 15.0 * m_slow)
        fail(QStringLiteral("modal dialog %1 \"%2\" stuck: Esc and its close buttons did not "
                            "close it in %3 s with no job running")
                 .arg(modal->objectName(), modal->windowTitle())
                 .arg(idle, 0, 'f', 1));
    if (total > 150.0 * m_slow)
        fail(QStringLiteral("modal dialog %1 \"%2\" stuck: not closed in %3 s")
                 .arg(modal->objectName(), modal->windowTitle())
                 .arg(total, 0, 'f', 1));
}

void TestMonkey::checkBusy() {
    TKoraController& c = *m_rig->controller;
    const bool busy = c.Busy();
    if (busy != m_busy) {
        m_busy = busy;
        m_busySince = Clock::now();
    }
    if (busy) m_longestBusy = std::max(m_longestBusy, seconds(m_busySince));
    const bool idle = busy && !jobRunning();
    if (idle != m_busyIdle) {
        m_busyIdle = idle;
        m_busyIdleSince = Clock::now();
    }
    if (idle && seconds(m_busyIdleSince) > 10.0 * m_slow)
        fail(QStringLiteral("busy lock held for %1 s without a job (connected %2, page %3)")
                 .arg(seconds(m_busyIdleSince), 0, 'f', 1)
                 .arg(c.KORA_Connected)
                 .arg(int(c.PageShown().main)));
    if (busy && seconds(m_busySince) > 180.0 * m_slow)
        fail(QStringLiteral("busy lock held for %1 s").arg(seconds(m_busySince), 0, 'f', 1));
}

// --- the run ----------------------------------------------------------------------------------

void TestMonkey::run() {
    std::signal(SIGSEGV, monkeyFatalSignal);
    std::signal(SIGABRT, monkeyFatalSignal);
    std::signal(SIGBUS, monkeyFatalSignal);
    std::signal(SIGFPE, monkeyFatalSignal);
    std::signal(SIGILL, monkeyFatalSignal);
#ifdef KORA_MONKEY_ASAN
    __sanitizer_set_death_callback(monkeySanitizerDeath);
#endif

    SimOptions options;
    options.seed = m_seed;
    options.serialLink = m_dir.filePath(QStringLiteral("kora-usb"));
    m_rig = std::make_unique<WindowRig>(options);
    if (!m_rig->start()) QSKIP("no pseudo-terminal here");
    // The device keeps its name across unplug and re-plug, as a USB adapter's does.
    m_rig->window->connectionPage().SetExtraPorts({m_rig->sim->serialPath()});
    connect(m_rig->controller.get(), &TKoraController::connectionStateChanged, this,
            [this](int state) {
                if (state == 2) ++m_connects;
            });

    // The hang detector: a heartbeat the main thread keeps fresh, and steps that must return.
    m_epoch.start();
    m_beat.setInterval(50);
    connect(&m_beat, &QTimer::timeout, this, [this] { m_heartbeat = m_epoch.elapsed(); });
    m_beat.start();
    m_heartbeat = m_epoch.elapsed();
    const qint64 stallMs = 60000LL * m_slow;
    m_watchdog = std::thread([this, stallMs] {
        int lastStep = -1;
        auto lastStepAt = Clock::now();
        while (!m_stopWatchdog) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int s = m_stepsDone.load();
            if (s != lastStep) {
                lastStep = s;
                lastStepAt = Clock::now();
            }
            const qint64 stale = m_epoch.elapsed() - m_heartbeat.load();
            const auto stepMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastStepAt)
                    .count();
            if (stale > stallMs || stepMs > 2 * stallMs) {
                std::fprintf(stderr,
                             "monkey: FAILED: the window hangs (event loop silent %lld ms, step "
                             "running for %lld ms: a blocking dialog or a nested loop?)\n",
                             static_cast<long long>(stale), static_cast<long long>(stepMs));
                g_ring.dump();
                std::_Exit(3);
            }
        }
    });

    note(QStringLiteral("start: seed %1, %2 s").arg(m_seed).arg(m_seconds));
    m_rig->connect();
    const auto start = Clock::now();
    while (seconds(start) < m_seconds && !failed()) {
        step();
        if (failed()) return;
        QTest::qWait(20 + pick(250));
        checkAnswers();
        if (failed()) return;
        checkModal();
        if (failed()) return;
        checkBusy();
        if (failed()) return;
    }

    const double ran = seconds(start);
    // The end: faults off, cable in. Every dialog can be closed and the busy lock comes off.
    note(QStringLiteral("end: faults off, closing what is open"));
    m_rig->sim->setFaults({});
    if (m_unplugged) m_rig->sim->replug();
    m_unplugged = false;
    const auto endStart = Clock::now();
    while (seconds(endStart) < 120.0 * m_slow) {
        serveFileDialogs();
        servePopupMenus();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !m_rig->controller->Busy()) break;
        if (modal) closeModal(modal);
        QTest::qWait(300);
        checkAnswers();
        if (failed()) return;
        checkBusy();
        if (failed()) return;
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        fail(QStringLiteral("at the end, modal dialog %1 \"%2\" could not be closed")
                 .arg(modal->objectName(), modal->windowTitle()));
    if (m_rig->controller->Busy())
        fail(QStringLiteral("at the end, the busy lock stayed on with the link clean"));

    const SimCounters counters = m_rig->sim->counters();
    const SimFaultCounters& f = counters.faults;
    std::printf("monkey: seed %u, %d steps in %.0f s (%.0f s to wind down); faults injected: %d "
                "cable pulls, %d fault "
                "phases, %d answers dropped, %d answers delayed, %d settings refused, %d items "
                "silenced, %d checksums corrupted; %d modal dialogs (%d closed), %d file dialogs, "
                "%d URLs kept from the browser; %d connects; longest busy %.1f s; slowest event "
                "loop turn %lld ms; 0 crashes, 0 stuck states\n",
                m_seed, m_steps, ran, seconds(endStart), f.unplugs, m_phaseChanges,
                f.answersDropped, f.answersDelayed, counters.device.refused,
                counters.device.silenced, f.checksumsCorrupted, m_modalsSeen, m_modalsClosed,
                m_fileDialogs, m_urls.opened, m_connects, m_longestBusy,
                static_cast<long long>(m_maxLatencyMs));
    std::fflush(stdout);
    m_stopWatchdog = true;
    m_watchdog.join();
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

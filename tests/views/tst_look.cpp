// How the window reads, offscreen with its own style sheet, against the simulated transponder:
// every combo box shows its drop-down arrow, no label is cut at the smallest window (in English
// and in German), the factory-reset view asks its question with two answers, and what a screen
// reader hears follows what the screen shows.

#include "WindowRig.h"
#include "app/Language.h"

#include "ui_BaseInputPage.h"
#include "ui_CpaTab.h"
#include "ui_MainForm.h"
#include "ui_VerInfoPopup.h"
#include "ui_WiFiG1Tab.h"
#include "views/AlarmTabs.h"
#include "views/BaseInputPage.h"
#include "views/PlaceholderPages.h"
#include "views/RestoreDialog.h"
#include "views/Styles.h"
#include "views/VerInfoPopup.h"
#include "views/WiFiG1Tab.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

/// Pixels near `ink` in the right-hand end of the box, where the arrow belongs.
int arrowPixels(QComboBox* box, const QColor& ink) {
    const QImage image = box->grab().toImage();
    const int right = image.width();
    const qreal dpr = image.devicePixelRatio();
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(0, right - int(26 * dpr)); x < right; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) +
                    qAbs(c.blue() - ink.blue()) <
                60)
                ++found;
        }
    return found;
}

/// Visible labels whose text is wider than the room they got.
QStringList cutLabels(QWidget* root) {
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root->window()) || !label->isVisible()) continue;
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + 1)
                cut << QStringLiteral("%1 \"%2\" needs %3 px high, has %4")
                           .arg(label->objectName(), label->text().left(40))
                           .arg(need)
                           .arg(label->height());
            continue;
        }
        const QStringList lines = label->text().split(u'\n');
        if (box.height() + 1 < metrics.height() * int(lines.size()))
            cut << QStringLiteral("%1 \"%2\" needs %3 px high, has %4")
                       .arg(label->objectName(), label->text())
                       .arg(metrics.height() * lines.size())
                       .arg(box.height());
        const int room = box.width() - 2 * qMax(0, label->indent());
        for (const QString& line : lines) {
            const int need = metrics.horizontalAdvance(line);
            if (need > room + 1)
                cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(label->objectName(), line)
                           .arg(need)
                           .arg(room);
        }
    }
    // Buttons squeezed below their smallest size cut their text; tabs too narrow elide it.
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->width() + 1 < button->minimumSizeHint().width())
            cut << QStringLiteral("%1 \"%2\" is %3 px wide, needs %4")
                       .arg(button->objectName(), button->text())
                       .arg(button->width())
                       .arg(button->minimumSizeHint().width());
    }
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        for (int i = 0; i < bar->count(); ++i) {
            const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            if (bar->isTabVisible(i) && bar->tabRect(i).width() < need)
                cut << QStringLiteral("tab \"%1\" is %2 px wide, needs %3")
                           .arg(bar->tabText(i))
                           .arg(bar->tabRect(i).width())
                           .arg(need);
        }
    }
    // Fields squeezed below their own height cut their text.
    for (QWidget* field : root->findChildren<QWidget*>()) {
        const bool isField = qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
                             qobject_cast<QAbstractSpinBox*>(field);
        if (!isField || !field->isVisible() || qobject_cast<QComboBox*>(field->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            continue;
        if (field->height() + 1 < field->minimumSizeHint().height())
            cut << QStringLiteral("%1 is %2 px high, needs %3")
                       .arg(field->objectName())
                       .arg(field->height())
                       .arg(field->minimumSizeHint().height());
    }
    return cut;
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyComboShowsItsArrow();
    void connectionStateIsHeard();
    void connectSwitchSaysWhatAPressDoes();
    void statusPanelsHaveCaptions();
    void emptyPortBoxShowsPlaceholder();
    void refusedKeyIsSaid();
    void noLabelCutAtMinimumSize();
    void noGermanLabelCutAtMinimumSize();
    void factoryResetAsksOnlyItsQuestion();
    void darkDesktopStaysReadable();
    void usbPowerNoteOnFirstGenerationTab();

private:
    TMainForm& w() { return *rig->window; }
    std::unique_ptr<WindowRig> rig;
};

void TestLook::initTestCase() {
    // A desktop with a dark palette: the window's own look stays as it is.
    QPalette dark(QColor(0xE0, 0xE0, 0xE0), QColor(0x2B, 0x2B, 0x2B));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    ApplyWindowLook(*qApp);
    rig = std::make_unique<WindowRig>();
    if (!rig->start()) QSKIP("no pseudo-terminal on this system");
}

void TestLook::everyComboShowsItsArrow() {
    // A combo box without its arrow reads as a text field: every one of the window and its
    // pop-ups, enabled and disabled, shows the arrow in its tone.
    QList<QWidget*> roots{&w()};
    for (QDialog* dialog : w().findChildren<QDialog*>())
        roots << dialog;
    int checked = 0;
    for (QWidget* root : roots) {
        for (QComboBox* box : root->findChildren<QComboBox*>()) {
            const QSize before = box->size();
            box->resize(qMax(160, box->sizeHint().width()), box->sizeHint().height());
            for (const bool enabled : {true, false}) {
                const bool was = box->isEnabled();
                box->setEnabled(enabled);
                // A box in a disabled group stays disabled: it shows the grey arrow then.
                const QColor ink =
                    box->isEnabled() ? QColor(0x0B, 0x5C, 0xAD) : QColor(0x8A, 0x97, 0xA4);
                const int pixels = arrowPixels(box, ink);
                box->setEnabled(was);
                QVERIFY2(pixels >= 6, qPrintable(QStringLiteral("%1 (%2) shows no arrow")
                                                     .arg(box->objectName())
                                                     .arg(enabled ? "enabled" : "disabled")));
            }
            box->resize(before);
            ++checked;
        }
    }
    QVERIFY(checked >= 10);
}

void TestLook::connectionStateIsHeard() {
    QLabel* state = w().form().Label_StatusBar_Connection;
    QCOMPARE(accessibleName(state), QStringLiteral("Disconnected"));
    QVERIFY(rig->connect());
    QCOMPARE(accessibleName(state), QStringLiteral("Connected"));
}

void TestLook::connectSwitchSaysWhatAPressDoes() {
    auto* cover = w().connectionPage().form().Rectangle_ConnectOverlay;
    QCOMPARE(accessibleName(cover), QStringLiteral("Disconnect"));
    w().connectionPage().ShowConnectionState(1);
    QCOMPARE(accessibleName(cover), QStringLiteral("Cancel connecting"));
    w().connectionPage().ShowConnectionState(2);
    QCOMPARE(accessibleName(cover), QStringLiteral("Disconnect"));
}

void TestLook::statusPanelsHaveCaptions() {
    const auto& f = w().form();
    QCOMPARE(f.Label_StatusBar_Anchor_Caption->text(), QStringLiteral("Anchor"));
    QCOMPARE(f.Label_StatusBar_CPA_Caption->text(), QStringLiteral("CPA"));
    QVERIFY(f.Label_StatusBar_Anchor_Caption->isVisible());
    QVERIFY(f.Label_StatusBar_CPA_Caption->isVisible());
    QVERIFY(!f.Panel_StatusBar_Anchor->toolTip().isEmpty());
    QVERIFY(!f.Panel_StatusBar_CPA->toolTip().isEmpty());
    // The marks are glyphs: a screen reader hears the state in words.
    for (QLabel* mark : {f.Label_StatusBar_Anchor_UNI, f.Label_StatusBar_CPA_UNI})
        QVERIFY2(accessibleName(mark) == u"On" || accessibleName(mark) == u"Off",
                 qPrintable(mark->objectName() + ": " + accessibleName(mark)));
    // Labels that show a picture, or may stand empty in the cloud panels, carry a name.
    for (QLabel* label : f.StatusBar->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->pixmap().isNull()) continue;
        QVERIFY2(!accessibleName(label).isEmpty(),
                 qPrintable(label->objectName() + " has no name"));
    }
    for (QLabel* label :
         {f.Label_StatusBar_MIOT_UNI, f.Label_StatusBar_MIOT, f.Glyph_StatusBar_CloudConnection})
        QVERIFY2(!accessibleName(label).isEmpty(),
                 qPrintable(label->objectName() + " has no name"));
}

void TestLook::emptyPortBoxShowsPlaceholder() {
    auto& page = w().connectionPage().form();
    QSpinBox* port = page.NumberBox_Connection_Port;
    const int before = port->value();
    port->setValue(1); // the value that stands for "no port entered"
    QCOMPARE(port->text(), QString());
    auto* edit = port->findChild<QLineEdit*>();
    QVERIFY(edit);
    QVERIFY(!edit->placeholderText().isEmpty());
    port->setValue(8080);
    QCOMPARE(port->text(), QStringLiteral("8080"));
    port->setValue(before);
    // One title per link: the radio buttons name the links, the groups repeat nothing.
    QVERIFY(page.GroupBox_USB->title().isEmpty());
    QVERIFY(page.GroupBox_WiFi->title().isEmpty());
}

void TestLook::refusedKeyIsSaid() {
    w().ShowPage(TMainPage::StaticData);
    QLineEdit* name = w().baseInputPage().form().Edit_BaseInput_ShipName;
    name->setFocus();
    name->end(false);
    const QString plain = accessibleDescription(name);
    QTest::keyClick(name, Qt::Key_Dollar, Qt::ShiftModifier);
    QVERIFY2(accessibleDescription(name).contains(QStringLiteral("not allowed")),
             qPrintable(accessibleDescription(name)));
    QTest::keyClick(name, Qt::Key_X);
    QCOMPARE(accessibleDescription(name), plain);
    QTest::keyClick(name, Qt::Key_Backspace);

    // A number box says the hint the tab shows.
    w().ShowSetupTab(TSetupTab::Cpa);
    Ui::CpaTab& cpa =
        w().setupPage().tabs()->widget(int(TSetupTab::Cpa))->findChild<TCpaTab*>()->form();
    QSpinBox* tcpa = cpa.NumberBox_SetupCPA_tCPA;
    const QString plainBox = accessibleDescription(tcpa);
    tcpa->setFocus();
    QTest::keyClick(tcpa, Qt::Key_X);
    QCOMPARE(accessibleDescription(tcpa), cpa.Label_SetupCPA_InputHint->text());
    QVERIFY(!accessibleDescription(tcpa).isEmpty());
    QTest::keyClick(tcpa, Qt::Key_End);
    QTest::keyClick(tcpa, Qt::Key_Backspace);
    QTest::keyClick(tcpa, Qt::Key_0);
    QCOMPARE(accessibleDescription(tcpa), plainBox);
}

/// What is cut on every page and tab of `window` at its smallest size.
QStringList cutAtMinimumSize(TMainForm& window) {
    const QSize before = window.size();
    window.resize(window.minimumSize());
    QTest::qWait(50);
    QStringList cut;
    const auto look = [&window, &cut](const QString& where) {
        // Layouts settle over a few event-loop turns, later on a busy machine: a label counts as
        // cut only when it stays cut.
        QStringList now;
        for (int tries = 0; tries < 40; ++tries) {
            QTest::qWait(30);
            now = cutLabels(&window);
            if (now.isEmpty()) break;
        }
        for (const QString& c : std::as_const(now))
            cut << where + QStringLiteral(": ") + c;
    };
    for (TMainPage page : {TMainPage::Connection, TMainPage::StaticData, TMainPage::Messenger}) {
        window.ShowPage(page);
        look(QStringLiteral("page %1").arg(int(page)));
    }
    QTabWidget* setup = window.setupPage().tabs();
    for (int i = 0; i < setup->count(); ++i) {
        if (!setup->isTabVisible(i)) continue;
        window.ShowSetupTab(TSetupTab(i));
        look(QStringLiteral("setup ") + setup->tabText(i));
    }
    QTabWidget* diag = window.diagnosticsPage().tabs();
    for (int i = 0; i < diag->count(); ++i) {
        if (!diag->isTabVisible(i)) continue;
        window.ShowDiagnosticsTab(TDiagTab(i));
        look(QStringLiteral("diagnostics ") + diag->tabText(i));
    }
    window.resize(before);
    return cut;
}

void TestLook::noLabelCutAtMinimumSize() {
    // At the smallest window every page and tab shows its labels whole.
    const QStringList cut = cutAtMinimumSize(w());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestLook::noGermanLabelCutAtMinimumSize() {
    // German texts are longer: a window built in German shows its labels whole at the smallest
    // size too.
    TLanguage language;
    QVERIFY(language.Apply(TLanguage::Choice::German));
    const QString connection = QCoreApplication::translate("MainForm", "Connection");
    QVERIFY(connection != QStringLiteral("Connection"));
    bool started = false;
    QString navigation;
    QStringList cut;
    {
        WindowRig german;
        started = german.start();
        if (started) {
            navigation = german.window->form().Button_Connection->text();
            cut = cutAtMinimumSize(*german.window);
        }
    }
    language.Apply(TLanguage::Choice::English);
    if (!started) QSKIP("no pseudo-terminal on this system");
    QCOMPARE(navigation, connection);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestLook::factoryResetAsksOnlyItsQuestion() {
    w().ShowPage(TMainPage::StaticData);
    QTest::mouseClick(w().form().Button_Info, Qt::LeftButton);
    TVerInfoPopup& popup = w().verInfoPopup();
    auto& info = popup.form();
    QVERIFY(QTest::qWaitFor([&popup] { return popup.isVisible(); }, 2000));
    QTest::mouseClick(info.Button_InfoOnReset, Qt::LeftButton);
    QTest::qWait(50);
    QStringList shown;
    for (QAbstractButton* button : popup.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        shown << button->text();
        QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                 qPrintable(button->text() + QStringLiteral(" is cut")));
        QVERIFY2(popup.rect().contains(button->geometry().translated(
                     button->parentWidget()->mapTo(&popup, QPoint()))),
                 qPrintable(button->text() + QStringLiteral(" lies outside the pop-up")));
    }
    shown.sort();
    QCOMPARE(shown, QStringList({QStringLiteral("Cancel"), QStringLiteral("Execute Reset")}));
    QVERIFY(info.Label_Info_FactoryResetText->isVisible());
    QVERIFY(!info.Layout_Info_VerData->isVisible());
    QTest::mouseClick(info.Button_Info_OK, Qt::LeftButton);
    QVERIFY(!popup.isVisible());

    // The next opening shows the version view with its own buttons again.
    QTest::mouseClick(w().form().Button_Info, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&popup] { return popup.isVisible(); }, 2000));
    QVERIFY(info.Layout_Info_VerData->isVisible());
    QVERIFY(info.Button_Info_Copy->isVisible());
    QVERIFY(info.Button_Info_SaveConfig->isVisible());
    QVERIFY(!info.Button_Info_FactoryReset->isVisible());
    QTest::mouseClick(info.Button_Info_OK, Qt::LeftButton);
}

void TestLook::darkDesktopStaysReadable() {
    // Lists, tables and text boxes take their colours from the palette where the sheet sets
    // none: over a dark desktop they stay light with dark text.
    auto* list = w().verInfoPopup().restoreDialog().findChild<QListWidget*>(
        QStringLiteral("List_Restore_Groups"));
    QVERIFY(list);
    list->resize(200, 80);
    const QImage image = list->grab().toImage();
    const QColor back = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(back.lightness() > 200, qPrintable(back.name()));
    QVERIFY(list->palette().color(QPalette::Text).lightness() < 80);
    QVERIFY(w().palette().color(QPalette::Window).lightness() > 200);
}

void TestLook::usbPowerNoteOnFirstGenerationTab() {
    // A first-generation unit on USB power only: its Wi-Fi tab says the module is off.
    SimOptions options;
    options.partNumber = "M51340";
    options.usbPowerOnly = true;
    WindowRig usb(options);
    if (!usb.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(usb.connect());
    TKoraController& c = *usb.controller;
    usb.window->ShowDiagnosticsTab(TDiagTab::Status); // the status page reads the supply
    QVERIFY(QTest::qWaitFor([&c] { return c.bUSBPowerOnly; }, 15000 * slowdown()));
    usb.window->ShowSetupTab(TSetupTab::WiFiG1);
    c.ClockTick();
    auto* tab =
        usb.window->setupPage().tabs()->widget(int(TSetupTab::WiFiG1))->findChild<TWiFiG1Tab*>();
    QVERIFY(tab);
    QVERIFY(tab->form().Panel_SetupWiFi_USBPower->isVisible());
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"

// The rules of the pages without any widget: the Basic Setup page's texts, key filter and
// validation, the version pop-up's texts and the layout per device group, the information
// pop-up's questions.

#include "app/Controller.h"
#include "app/DeviceGroup.h"
#include "app/pages/ConnectionTexts.h"
#include "app/pages/DeviceInfo.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/StaticDataRules.h"
#include "device/KoraSetting.h"

#include <QTest>

// Registers the types so they can serve as QTest data columns fetched through QFETCH.
Q_DECLARE_METATYPE(TEditStyle)
Q_DECLARE_METATYPE(TStaticField)

class TestPageRules : public QObject {
    Q_OBJECT
private slots:
    void isNumberText_data();
    void isNumberText();
    void checkTextKey_data();
    void checkTextKey();
    void firstEntryMmsi_data();
    void firstEntryMmsi();
    void validateStaticData_data();
    void validateStaticData();
    void vesselTypeIndex();
    void serialNumberAndAccessPoint_data();
    void serialNumberAndAccessPoint();
    void manufacturingDate();
    void deviceLayout_data();
    void deviceLayout();
    void captionAndScanningLabel();
    void popupQueuesAndAsks();
    void popupAfterLoggingSwitch_data();
    void popupAfterLoggingSwitch();
};

// Accepted: digits, Unicode digits beyond ASCII included, with at most one full stop or comma at
// any place. Refused: a separator on its own, a sign, a space, a letter, or empty text.
void TestPageRules::isNumberText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("digits") << "123456789" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("full stop") << "1234.5678" << true;
    QTest::newRow("comma") << "1,5" << true;
    QTest::newRow("leading separator") << ".5" << true;
    QTest::newRow("trailing separator") << "5." << true;
    QTest::newRow("separator alone") << "." << false;
    QTest::newRow("two separators") << "1.2.3" << false;
    QTest::newRow("letter") << "12a" << false;
    QTest::newRow("minus") << "-5" << false;
    QTest::newRow("space") << "1 2" << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0663\u0664") << true;
    QTest::newRow("superscript two") << QString::fromUtf8("\u00B2") << true;
}

void TestPageRules::isNumberText() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(IsNumberText(text), number);
}

// Modifiers are carried as int and turned back into Qt::KeyboardModifiers in the test. The
// decision depends on the modifiers as well as the text: "{" is accepted without Shift but refused
// with it. Refused characters give the Error style. Editing keys such as backspace, delete, arrows
// and the paste shortcut are accepted with the Unchanged style, while Shift alone is accepted with
// the Normal style.
void TestPageRules::checkTextKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<TEditStyle>("style");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const auto U = TEditStyle::Unchanged;
    const auto N = TEditStyle::Normal;
    const auto E = TEditStyle::Error;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << true << N;
    QTest::newRow("capital with Shift") << int(Qt::Key_A) << "A" << shift << true << N;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << none << true << N;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << QString::fromUtf8("\u00E4") << none << true << N;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << none << true << N;
    QTest::newRow("space with Shift") << int(Qt::Key_Space) << " " << shift << true << N;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-" << none << true << N;
    QTest::newRow("at sign with Shift") << int(Qt::Key_At) << "@" << shift << true << N;
    QTest::newRow("dollar") << int(Qt::Key_Dollar) << "$" << shift << false << E;
    QTest::newRow("exclamation") << int(Qt::Key_Exclam) << "!" << shift << false << E;
    QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << "*" << none << false << E;
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << false << E;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << "\\" << none << false << E;
    QTest::newRow("caret") << int(Qt::Key_AsciiCircum) << "^" << none << false << E;
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << "~" << shift << false << E;
    QTest::newRow("brace without Shift") << int(Qt::Key_BraceLeft) << "{" << none << true << N;
    QTest::newRow("brace with Shift") << int(Qt::Key_BraceLeft) << "{" << shift << false << E;
    QTest::newRow("letter beyond Latin-1") << int(Qt::Key_L) << QString::fromUtf8("\u0141") << none
                                           << false << E;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << true << U;
    QTest::newRow("delete") << int(Qt::Key_Delete) << QString() << none << true << U;
    QTest::newRow("arrow") << int(Qt::Key_Left) << QString() << none << true << U;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << QString() << shift << true << N;
    QTest::newRow("paste shortcut") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << true
                                    << U;
}

void TestPageRules::checkTextKey() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);
    QFETCH(TEditStyle, style);
    const TKeyCheck check = CheckTextKey(key, text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(check.accepted, accepted);
    QCOMPARE(check.style, style);
}

// Both errors can appear together, the "9 numbers" text first and the CRLF-prefixed "invalid" text
// second. "12.5" gets both because it has a separator and is not nine characters long. "1234.5678"
// is nine characters and gets only the first, and eight digits get only the second, leading CRLF
// included.
void TestPageRules::firstEntryMmsi_data() {
    QTest::addColumn<QString>("mmsi");
    QTest::addColumn<QString>("error");
    QTest::newRow("nine digits") << "123456789" << "";
    QTest::newRow("eight digits") << "12345678" << "\r\nInvalid MMSI, please enter valid MMSI!";
    QTest::newRow("unset") << "000000000" << "\r\nInvalid MMSI, please enter valid MMSI!";
    QTest::newRow("decimal") << "1234.5678" << "MMSI must consist of 9 numbers!";
    QTest::newRow("letters") << "12345678a" << "MMSI must consist of 9 numbers!";
    QTest::newRow("short decimal")
        << "12.5" << "MMSI must consist of 9 numbers!\r\nInvalid MMSI, please enter valid MMSI!";
}

void TestPageRules::firstEntryMmsi() {
    QFETCH(QString, mmsi);
    QFETCH(QString, error);
    const TStaticCheck check = CheckFirstEntryMmsi(mmsi);
    QCOMPARE(check.text, error);
    // The title is checked only when an error is expected.
    if (!error.isEmpty()) QCOMPARE(check.title, QStringLiteral("Error!"));
}

// Worked values: the name is upper-cased and cut to 20 characters ("SEA BREEZE ONE TWO T"), and
// the call sign is cut to 7 ("ABC1234"). An empty dimension becomes "0" and "007" becomes "7". C =
// 64 and B = 512 are out of range, while D = 63 passes. "1.5" is not a whole number. A vessel
// index of -1 means none was chosen. A pasted "$" is refused, yet the upper-cased name is still
// stored.
void TestPageRules::validateStaticData_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("callSign");
    QTest::addColumn<int>("vessel");
    QTest::addColumn<QStringList>("abcd");
    QTest::addColumn<QString>("error");
    QTest::addColumn<TStaticField>("field");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedCallSign");
    QTest::addColumn<QStringList>("storedAbcd");

    const QStringList good{"10", "5", "2", "3"};
    QTest::newRow("upper case, cut")
        << "sea breeze one two three four" << "abc12345" << 3 << good << "" << TStaticField::None
        << "SEA BREEZE ONE TWO T" << "ABC1234" << good;
    QTest::newRow("empty A is 0, 007 is 7")
        << "x" << "y" << 3 << QStringList{"", "007", "0", "63"} << "" << TStaticField::None
        << "X" << "Y" << QStringList{"0", "7", "0", "63"};
    QTest::newRow("A not a whole number")
        << "x" << "y" << 3 << QStringList{"1.5", "5", "2", "3"} << "Dimensions must be figures!"
        << TStaticField::A << "X" << "Y" << QStringList{};
    QTest::newRow("C out of range")
        << "x" << "y" << 3 << QStringList{"10", "5", "64", "3"}
        << "Dimensions must be in the right range!" << TStaticField::C << "X" << "Y"
        << QStringList{};
    QTest::newRow("B out of range")
        << "x" << "y" << 3 << QStringList{"10", "512", "1", "3"}
        << "Dimensions must be in the right range!" << TStaticField::B << "X" << "Y"
        << QStringList{};
    QTest::newRow("no vessel type")
        << "x" << "y" << -1 << good << "Please choose a vessel type!" << TStaticField::VesselType
        << "X" << "Y" << QStringList{};
    QTest::newRow("pasted '$'")
        << "sea$breeze" << "y" << 3 << good << "The ship name must not contain the character '$'."
        << TStaticField::ShipName << "SEA$BREEZE" << "Y" << QStringList{};
}

void TestPageRules::validateStaticData() {
    QFETCH(QString, name);
    QFETCH(QString, callSign);
    QFETCH(int, vessel);
    QFETCH(QStringList, abcd);
    QFETCH(QString, error);
    QFETCH(TStaticField, field);
    QFETCH(QString, storedName);
    QFETCH(QString, storedCallSign);
    QFETCH(QStringList, storedAbcd);

    TKORA_Setting setting;
    const TAIS_GPS_Pos before = setting.Dimension;
    TStaticDataInput input{"211234560", name, callSign, vessel, abcd[0], abcd[1], abcd[2], abcd[3]};
    TStaticDataInput shown;
    // ValidateStaticData writes into the setting and fills the shown copy. The checks below
    // compare both with the expected values.
    const TStaticCheck check = ValidateStaticData(input, setting.ShipTypList(), setting, &shown);
    QCOMPARE(check.text, error);
    QCOMPARE(check.field, field);
    // Name and call sign are stored whatever follows; the rest only when all is well.
    QCOMPARE(setting.ShipsName, storedName);
    QCOMPARE(setting.CallSign, storedCallSign);
    QCOMPARE(shown.shipName, storedName);
    // On an error the dimensions must be left exactly as they were before.
    if (storedAbcd.isEmpty()) {
        QCOMPARE(setting.Dimension, before);
        return;
    }
    QCOMPARE(setting.MMSI, QStringLiteral("211234560"));
    QCOMPARE((QStringList{setting.Dimension.A, setting.Dimension.B, setting.Dimension.C,
                          setting.Dimension.D}),
             storedAbcd);
    // ShipTypItem is the number taken from the first two characters of the chosen list entry; "37:
    // Pleasure craft", for example, gives 37.
    QCOMPARE(setting.ShipTypItem, setting.ShipTypList().at(vessel).left(2).toInt());
}

// Maps a type number to its index in the list. Numbers that do not appear in the list, such as 0
// and 99, give -1.
void TestPageRules::vesselTypeIndex() {
    const TKORA_Setting setting;
    const QStringList& types = setting.ShipTypList();
    QCOMPARE(types.at(VesselTypeIndex(types, 37)), QStringLiteral("37: Pleasure craft"));
    QCOMPARE(VesselTypeIndex(types, 0), -1);
    QCOMPARE(VesselTypeIndex(types, 99), -1);
}

// An unset or empty serial gives "no SN!" as text, SSID and password. Otherwise the SSID is a
// fixed prefix plus the serial from its fourth character on, with leading zeros dropped:
// "123456789" gives "456789", and "100012345" gives "12345".
void TestPageRules::serialNumberAndAccessPoint_data() {
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ssid");
    QTest::newRow("unset") << "000000000" << "no SN!" << "no SN!";
    QTest::newRow("empty") << "" << "no SN!" << "no SN!";
    QTest::newRow("whole") << "123456789" << "123456789" << "Kora_456789";
    QTest::newRow("zeros after the third character") << "100012345" << "100012345" << "Kora_12345";
}

void TestPageRules::serialNumberAndAccessPoint() {
    QFETCH(QString, serial);
    QFETCH(QString, shown);
    QFETCH(QString, ssid);
    QCOMPARE(SerialNumberText(serial), shown);
    const TFactoryAccessPoint ap = FactoryAccessPoint(serial);
    QCOMPARE(ap.ssid, ssid);
    if (ssid == u"no SN!") {
        QCOMPARE(ap.password, QStringLiteral("no SN!"));
    } else {
        // Two groups of at least five digits each.
        QVERIFY2(ap.password.size() >= 10, qPrintable(ap.password));
        QVERIFY(IsNumberText(ap.password));
    }
}

// Shown as month and year; a null QDateTime gives an empty text.
void TestPageRules::manufacturingDate() {
    QCOMPARE(ManufacturingDateText(QDateTime(QDate(2023, 6, 15), QTime(10, 20), Qt::UTC)),
             QStringLiteral("06-2023"));
    QCOMPARE(ManufacturingDateText(QDateTime()), QString());
}

// "X51339" falls in the same group and layout as "M51339". "M51347" shares the group of "M51343"
// but adds the WiFi G1 tab and the LAN module.
void TestPageRules::deviceLayout_data() {
    QTest::addColumn<QString>("partNo");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("wifiG1");
    QTest::addColumn<bool>("wifiG2");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("lanModule");
    QTest::newRow("M51341") << "M51341" << int(dgKORAS_1G) << false << true << false << true << false;
    QTest::newRow("M51339") << "M51339" << int(dgKORA) << true << true << false << false << false;
    QTest::newRow("X51339") << "X51339" << int(dgKORA) << true << true << false << false << false;
    QTest::newRow("M51343") << "M51343" << int(dgKORAS_2G) << false << false << true << true << false;
    QTest::newRow("M51347 LAN") << "M51347" << int(dgKORAS_2G) << false << true << true << true
                                << true;
}

void TestPageRules::deviceLayout() {
    QFETCH(QString, partNo);
    QFETCH(int, group);
    QFETCH(bool, flash);
    QFETCH(bool, wifiG1);
    QFETCH(bool, wifiG2);
    QFETCH(bool, cloud);
    QFETCH(bool, lanModule);
    const TDeviceKind kind = DeviceKindFromPartNo(partNo);
    QCOMPARE(int(kind.group), group);
    const TDeviceLayout layout = DeviceLayoutFor(kind.group, kind.lan);
    QCOMPARE(layout.tabFlash, flash);
    QCOMPARE(layout.tabWiFiG1, wifiG1);
    QCOMPARE(layout.tabWiFiG2, wifiG2);
    QCOMPARE(layout.tabCloud, cloud);
    QCOMPARE(layout.moduleLan, lanModule);
    // Only the KORAS_2G group has a MAC caption.
    QCOMPARE(ModuleCaptionsFor(kind.group).mac.isEmpty(), kind.group != dgKORAS_2G);
}

// The caption keeps major and minor of "2.3.0" as "v2.3". The scanning label alternates between
// three and two dots, and any other text starts again at three.
void TestPageRules::captionAndScanningLabel() {
    QCOMPARE(MainWindowCaption("2.3.0"), QStringLiteral("Kora / KoraS Programming Tool (v2.3)"));
    QCOMPARE(NextScanningText("scanning..."), QStringLiteral("scanning.."));
    QCOMPARE(NextScanningText("scanning.."), QStringLiteral("scanning..."));
    QCOMPARE(NextScanningText("connect"), QStringLiteral("scanning..."));
}

// Messages are queued first in, first out, and each Ok shows the next one until the pop-up closes.
// With the page on the interfaces tab and the pending flag set, an unrelated message's Ok confirms
// nothing. The destructive question names its action on the OK button with Cancel beside it. Its
// Ok emits the confirmation once and clears the pending flag, while Cancel clears the flag without
// emitting.
void TestPageRules::popupQueuesAndAsks() {
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    TInformationPopup popup(controller);
    int defaults = 0;
    connect(&popup, &TInformationPopup::interfaceDefaultsConfirmed, this, [&] { ++defaults; });

    // A second message waits until the first is acknowledged; none is lost.
    emit controller.popup("Error!", "first");
    emit controller.popup("Information", "second");
    QCOMPARE(popup.view().text, QStringLiteral("first"));
    QVERIFY(!popup.view().secondButton);
    popup.Ok();
    QCOMPARE(popup.view().text, QStringLiteral("second"));
    popup.Ok();
    QVERIFY(!popup.isOpen());

    // A destructive question names its action; only the question's OK confirms, a message
    // shown while the confirmation is pending acknowledges nothing.
    controller.SetPageShown({TMainPage::Setup, TSetupTab::Interfaces, TDiagTab::Status});
    controller.bInterfaceDefaultPending = true;
    popup.Show("Information", "unrelated");
    QVERIFY(!popup.view().secondButton);
    popup.Ok();
    QCOMPARE(defaults, 0);
    popup.AskDestructive("Set the interfaces to their defaults?", "Reset",
                         TPopupQuestion::InterfaceDefaults);
    QVERIFY(popup.view().secondButton);
    QCOMPARE(popup.view().okCaption, QStringLiteral("Reset"));
    QCOMPARE(popup.view().secondCaption, QStringLiteral("Cancel"));
    popup.Ok();
    QCOMPARE(defaults, 1);
    QVERIFY(!controller.bInterfaceDefaultPending);

    controller.bInterfaceDefaultPending = true;
    popup.AskDestructive("Set the interfaces to their defaults?", "Reset",
                         TPopupQuestion::InterfaceDefaults);
    popup.Cancel();
    QCOMPARE(defaults, 1);
    QVERIFY(!controller.bInterfaceDefaultPending);
}

// The controller's result text after a format press is turned into the pop-up's text. Success
// becomes the format question with a "Format" button, and failure becomes a plain message with OK.
void TestPageRules::popupAfterLoggingSwitch_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("formats");
    // Switched: the format question. Not switched: a message to acknowledge, nothing to decide.
    QTest::newRow("switched") << "Programming successful."
                              << "Successfully switched to logging mode! WARNING: Formatting will "
                                 "result in loss of all data, including manual, logfiles and "
                                 "drivers! Proceed to format the SD card?"
                              << "Format" << true << 1;
    QTest::newRow("not switched")
        << "FAIL: Programming failed!"
        << "Failed to switch to logging mode! Please check connection and try again."
        << "OK" << false << 0;
}

void TestPageRules::popupAfterLoggingSwitch() {
    QFETCH(QString, result);
    QFETCH(QString, text);
    QFETCH(QString, ok);
    QFETCH(bool, question);
    QFETCH(int, formats);
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    TInformationPopup popup(controller);
    int formatted = 0;
    connect(&popup, &TInformationPopup::formatConfirmed, this, [&] { ++formatted; });
    controller.SetPageShown({TMainPage::Setup, TSetupTab::Flash, TDiagTab::Status});
    controller.ButtonFormatPressed = true;
    // The title is chosen by the "FAIL" prefix, as a result message would carry it.
    emit controller.popup(result.startsWith(u"FAIL") ? "Error!" : "Information", result);
    QCOMPARE(popup.view().text, text);
    QCOMPARE(popup.view().okCaption, ok);
    QCOMPARE(popup.view().secondButton, question);
    popup.Ok();
    QCOMPARE(formatted, formats);
    // The format-pressed flag is cleared whether the switch succeeded or not.
    QVERIFY(!controller.ButtonFormatPressed);
}

QTEST_GUILESS_MAIN(TestPageRules)
#include "tst_page_rules.moc"

#pragma once

// The real window over a controller, connected over a real pseudo-terminal to a simulated
// transponder in the test process: what a user clicks, the unit answers.

#include "KoraSim.h"
#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "codec/CommandSet.h"
#include "codec/NmeaSentence.h"
#include "ui_ConnectionPage.h"
#include "views/ConnectionPage.h"
#include "views/MainForm.h"

#include <QTest>
#include <memory>

inline int slowdown() {
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("KORA_TEST_SLOWDOWN", &ok);
    return ok && factor > 1 ? factor : 1;
}

struct WindowRig {
    explicit WindowRig(SimOptions options = {}) : simOptions(std::move(options)) {
        simOptions.hlkPort = -1;
    }

    /// Starts the unit and the window; false when no pseudo-terminal can be had.
    bool start() {
        sim = std::make_unique<KoraSim>(simOptions);
        if (!sim->startSerial()) return false;
        controller = std::make_unique<TKoraController>(controllerOptions);
        window = std::make_unique<TMainForm>(*controller);
        window->connectionPage().SetExtraPorts({sim->ptyPath()});
        window->resize(1000, 700);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    /// Applies a setting to the unit directly, as if it had been programmed before.
    void presetUnit(TScanReq item, const TKORA_Setting& setting) {
        const TBodyResult body = SettingBody(item, setting);
        sim->device().handleLine(NMEA_AddChecksum(body.body.toStdString()).toStdString());
    }

    void clickConnect() { window->connectionPage().form().Rectangle_ConnectOverlay->click(); }

    /// Connects and waits for the read-out to end.
    bool connect() {
        window->ShowPage(TMainPage::Connection);
        clickConnect();
        return QTest::qWaitFor([this] { return controller->KORA_Connected && !controller->Busy(); },
                               30000 * slowdown());
    }

    TInformationPopup& popup() { return window->popup(); }
    /// Waits for the information pop-up and returns what it says.
    QString waitForPopup(int ms = 20000) {
        if (!QTest::qWaitFor([this] { return popup().isOpen(); }, ms * slowdown())) return {};
        return popup().view().title + u'|' + popup().view().text;
    }

    SimOptions simOptions;
    TControllerOptions controllerOptions; ///< tests may stop the clock and step it by hand
    std::unique_ptr<KoraSim> sim;
    std::unique_ptr<TKoraController> controller;
    std::unique_ptr<TMainForm> window;
};

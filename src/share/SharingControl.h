#pragma once

#include "share/NmeaServer.h"

#include <QObject>
#include <QString>
#include <optional>

class QSettings;
class TKoraController;

/// What the user chose for sharing, kept across runs.
struct TShareSettings {
    bool enabled = false;
    int port = 10110;
    TShareFilter filter = TShareFilter::All;
    bool onNetwork = false;
    QString udpTarget; ///< "host:port", empty for none
    bool withProprietary = false;

    bool operator==(const TShareSettings&) const = default;
    static TShareSettings Load(QSettings& settings);
    void Save(QSettings& settings) const;
};

/// "host:port" of the UDP output: host and port, or nullopt when the text is not usable.
struct TUdpTarget {
    QString host;
    quint16 port = 0;
};
std::optional<TUdpTarget> ParseUdpTarget(const QString& text);

/// The rules of the window's sharing panel: the server fed by the controller's received lines,
/// the user's choices (stored as they change), and the texts the panel shows. No widgets.
class TSharingControl : public QObject {
    Q_OBJECT
public:
    /// `settings`: where the choices are kept (the application's own when null). Nothing is
    /// started until Restore() or SetEnabled().
    explicit TSharingControl(TKoraController& controller, QSettings* settings = nullptr,
                             QObject* parent = nullptr);
    ~TSharingControl() override;

    const TShareSettings& Settings() const { return m_settings; }
    /// Starts the server when the stored choice says so (at start-up of the window).
    void Restore();

    /// Switches sharing on or off. False when it could not start (ErrorText() says why; the
    /// choice is then off).
    bool SetEnabled(bool on);
    /// The other choices; a running server starts again with them (clients reconnect). False
    /// when the value is refused or the server could not start again.
    bool SetPort(int port);
    bool SetFilter(TShareFilter filter);
    bool SetOnNetwork(bool on);
    bool SetUdpTarget(const QString& text);
    bool SetWithProprietary(bool on);

    bool Running() const { return m_server.Running(); }
    TNmeaServer& Server() { return m_server; }

    /// One line on what the server does: where it listens, clients, lines sent and lost.
    QString StatusText() const;
    /// Who can connect, said plainly.
    QString ExposureText() const;
    /// Why sharing is not running although asked for, or why a value was refused; empty if
    /// nothing went wrong.
    QString ErrorText() const { return m_error; }

    static constexpr int kMinPort = 1;
    static constexpr int kMaxPort = 65535;

signals:
    /// The settings, the state or the figures changed.
    void changed();

private:
    bool apply(const TShareSettings& next);
    bool startServer();

    TKoraController& m_controller;
    QSettings* m_settingsStore = nullptr;
    bool m_ownSettings = false;
    TShareSettings m_settings;
    TNmeaServer m_server;
    QString m_error;
};

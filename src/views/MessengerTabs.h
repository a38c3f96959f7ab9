#pragma once

// The Messenger page's three tabs (Buddies, History, Settings) and the notifier that gives the
// messenger's notifications on the desktop, as a sound and as a banner in the window. Thin: the
// rules are the messenger's (app/messenger).

#include <QFrame>
#include <QStyledItemDelegate>
#include <QWidget>
#include <cstdint>

class TMessenger;
struct TNotification;
class TBuddyTableModel;
class THistoryTableModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSystemTrayIcon;
class QTableView;
class QTimeEdit;
class QGroupBox;
class QToolButton;

/// Draws rows by the messenger models' roles: away buddies grey, active SART/MOB red, unread bold.
class TMessengerRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class TBuddiesTab : public QWidget {
    Q_OBJECT
public:
    explicit TBuddiesTab(TMessenger& messenger, QWidget* parent = nullptr);
    QTableView* table() const { return m_table; }
    QLineEdit* mmsiEdit() const { return m_mmsi; }
    QLineEdit* nameEdit() const { return m_name; }
    QPushButton* addButton() const { return m_add; }
    QLabel* errorLabel() const { return m_error; }

signals:
    /// "Show on map" for a buddy with a position.
    void showOnMap(std::int32_t mmsi);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();
    void showNamePlaceholder();
    void add();
    std::int32_t selectedMmsi() const;
    TMessenger& m_messenger;
    TBuddyTableModel* m_model;
    QTableView* m_table;
    QLineEdit* m_mmsi;
    QLineEdit* m_name;
    QPushButton* m_add;
    QPushButton* m_rename;
    QPushButton* m_remove;
    QPushButton* m_map;
    QLabel* m_error;
    QLabel* m_intro;
};

class THistoryTab : public QWidget {
    Q_OBJECT
public:
    explicit THistoryTab(TMessenger& messenger, QWidget* parent = nullptr);
    QTableView* table() const { return m_table; }

signals:
    /// "Show on map": the sender's position (1/10000 minute).
    void showPosition(std::int32_t lat, std::int32_t lon);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();
    void exportCsv();
    void updateButtons();
    TMessenger& m_messenger;
    THistoryTableModel* m_model;
    QTableView* m_table;
    QPushButton* m_map;
    QPushButton* m_export;
    QLabel* m_count;
};

class TMessengerSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit TMessengerSettingsTab(TMessenger& messenger, bool trayAvailable,
                                   QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();
    void showSettings();
    void store();
    TMessenger& m_messenger;
    bool m_trayAvailable;
    QGroupBox *m_events, *m_ways, *m_quietBox;
    QLabel *m_awayLabel, *m_toLabel, *m_note;
    QCheckBox *m_buddy, *m_safety, *m_sart, *m_cpa, *m_desktop, *m_sound, *m_banner, *m_quiet;
    QSpinBox* m_away;
    QTimeEdit *m_from, *m_to;
    bool m_showing = false;
};

/// A banner across the top of the main window: the newest notification, closable; a click on
/// its text opens the page it speaks of.
class TNotifyBanner : public QFrame {
    Q_OBJECT
public:
    explicit TNotifyBanner(QWidget* parent = nullptr);
    void Show(const TNotification& n);
    QLabel* label() const { return m_text; }

signals:
    void opened();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_text;
    QToolButton* m_close = nullptr;
};

/// Gives the messenger's notifications the ways they ask for.
class TNotifier : public QObject {
    Q_OBJECT
public:
    TNotifier(TMessenger& messenger, TNotifyBanner* banner, QObject* parent = nullptr);
    static bool TrayAvailable();
    /// The notifications given so far (newest last), for tests and the screenshots.
    int Count() const { return m_count; }

private:
    void give(const TNotification& n);
    TNotifyBanner* m_banner;
    QSystemTrayIcon* m_tray = nullptr;
    int m_count = 0;
};

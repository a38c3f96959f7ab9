#pragma once

#include <QGroupBox>

class TSharingControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

/// "Share with chart programs": the switch, the port, the sentences, the network choice and the
/// UDP output of the sharing server, with what it does right now. Binds to TSharingControl,
/// which holds the rules and keeps the choices.
class TSharingPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TSharingPanel(TSharingControl& sharing, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The captions, names and tooltips in the language installed.
    void showTexts();
    void refresh();

    TSharingControl& m_sharing;
    QCheckBox* m_enabled = nullptr;
    QSpinBox* m_port = nullptr;
    QComboBox* m_filter = nullptr;
    QCheckBox* m_network = nullptr;
    QLineEdit* m_udp = nullptr;
    QCheckBox* m_proprietary = nullptr;
    QLabel* m_exposure = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_udpLabel = nullptr;
    QLabel* m_filterLabel = nullptr;
};

#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TKoraController;
class TRecorder;

/// "Record": writes every line the transponder sends to a file while switched on, and shows
/// that it records, the file and its size. The recorder follows the controller's lines whatever
/// the connection does, so a recording goes on across a lost and regained link.
class TRecordPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TRecordPanel(TKoraController& controller, QWidget* parent = nullptr);
    ~TRecordPanel() override;

    TRecorder& recorder() { return *m_recorder; }

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The captions, names and tooltips in the language installed.
    void showTexts();
    void startOrStop(bool on);
    void showState();
    void browse();
    /// A new file name in the folder of the last recording, so the next one keeps the last.
    void offerNextFile();

    TRecorder* m_recorder;
    QLineEdit* m_file;
    QToolButton* m_browse;
    QPushButton* m_button;
    QCheckBox* m_rotate;
    QSpinBox* m_rotateSize;
    QLabel* m_status;
    QLabel* m_fileLabel;

    QString m_message; ///< why the last recording stopped by itself
};

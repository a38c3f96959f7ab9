#pragma once

#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QListView;
class QToolButton;
class TRadarPage;
class TRadarTargetModel;
class TRadarView;

/// The Diagnostics page's radar tab: the scope, and beside it the range and orientation controls,
/// the list of targets in range (the keyboard's way to them) and the selected target's details.
class TRadarTab : public QWidget {
    Q_OBJECT
public:
    explicit TRadarTab(TRadarPage& page, QWidget* parent = nullptr);

    TRadarPage& page() const { return m_page; }
    TRadarView* view() const { return m_view; }
    QListView* list() const { return m_list; }
    QLabel* info() const { return m_info; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The captions, names and tooltips, in the language installed.
    void showCaptions();
    void showState();
    void showSelection();

    TRadarPage& m_page;
    TRadarTargetModel* m_model;
    TRadarView* m_view;
    QToolButton* m_shorter;
    QToolButton* m_longer;
    QLabel* m_range;
    QComboBox* m_orientation;
    QLabel* m_note;
    QLabel* m_count;
    QListView* m_list;
    QLabel* m_info;
    QLabel* m_rangeCaption;
    QLabel* m_orientationCaption;

    bool m_syncing = false;
};

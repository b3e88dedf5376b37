// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/marked_row.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace brisko::ui {
namespace {

// Makes the marked row current once the view has told a screen reader that
// it took the focus, and leaves no current row behind when the focus goes.
class MarkedRowKeeper : public QObject {
  public:
    explicit MarkedRowKeeper(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != view_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::FocusIn:
                // The view tells the screen reader of its own focus only after
                // this event; a current row made now would be read first and
                // then talked over.
                QTimer::singleShot(0, this, [this] {
                    if (view_->hasFocus()) {
                        makeMarkedRowCurrent();
                    }
                });
                break;
            case QEvent::KeyPress:
                // A key that comes before that moves from the marked row too,
                // as does one sent to the view itself.
                makeMarkedRowCurrent();
                break;
            case QEvent::FocusOut:
                // Rows removed under a current row would move it, and the move
                // claims the focus for the view that has lost it.
                view_->selectionModel()->clearCurrentIndex();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void makeMarkedRowCurrent() {
        const int row = markedRow(view_);
        if (row < 0 || view_->currentIndex().row() == row) {
            return;
        }
        view_->selectionModel()->setCurrentIndex(view_->model()->index(row, 0),
                                                 QItemSelectionModel::NoUpdate);
    }

    QAbstractItemView* view_;
};

}  // namespace

void keepMarkedRow(QAbstractItemView* view) {
    new MarkedRowKeeper(view);
    // A view that takes the focus without a current cell makes its first one
    // current, and says so before it says that it took the focus, unless a
    // current index (even none) has been set through the view. Set so before
    // anything is selected: it clears the selection too.
    view->setCurrentIndex(QModelIndex());
}

void markRow(QAbstractItemView* view, int row) {
    const QModelIndex cell = view->model()->index(row, 0);
    constexpr auto rowSelection = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    if (view->hasFocus()) {
        view->selectionModel()->setCurrentIndex(cell, rowSelection);
    } else {
        view->selectionModel()->clearCurrentIndex();
        view->selectionModel()->select(cell, rowSelection);
    }
}

int markedRow(const QAbstractItemView* view) {
    const QModelIndexList marked = view->selectionModel()->selectedIndexes();
    return marked.isEmpty() ? -1 : marked.first().row();
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Counting what is drawn.

#include <QList>
#include <QObject>

namespace brisko::ui::testing {

// Counts the paint events the watched objects receive; watching the
// application counts those of every widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(const QList<QObject*>& watched);

    // Lets every pending update be drawn; the paint events since the last call.
    int settle();

    // The paint events since the last settle(), without letting anything be drawn.
    int sinceSettled() const { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int painted_ = 0;
};

}  // namespace brisko::ui::testing

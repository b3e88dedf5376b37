// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QAbstractItemView;

namespace brisko::ui {

// The row of a table or list that Enter takes, shown marked whether or not
// the view has the keyboard focus, and read by a screen reader when the view
// takes the focus.
//
// Qt's views tell a screen reader that the focus moved to a cell at every
// change of their current cell, with the focus elsewhere or not: a table
// refilled while the user types in a field would claim the focus from the
// field. So the marked row is the selection, and it becomes the current row
// only while the view has the focus.

// Sets `view` up for this: once, before it is first filled.
void keepMarkedRow(QAbstractItemView* view);

// Marks `row` of `view`: selects it, and makes it the current row where the
// view has the focus.
void markRow(QAbstractItemView* view, int row);

// The marked row of `view`, or -1 when none is.
int markedRow(const QAbstractItemView* view);

}  // namespace brisko::ui

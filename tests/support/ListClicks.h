#pragma once

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

// Clicks a row of a list as a user does, or double-clicks it as the window system delivers a
// double click: press, release, press, double-click event, release.
inline void ClickListRow(QListWidget* list, int row, bool twice = false) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  if (!twice) return;
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &doubleClick);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

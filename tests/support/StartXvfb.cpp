/*
 * Has Xvfb write its display number to standard output, descriptor 1, and collects it until the
 * newline shows it is complete.
 */
#include "support/StartXvfb.h"

#include <QByteArray>

QString StartXvfb(QProcess& server, const QStringList& arguments) {
  server.start("Xvfb", QStringList{"-displayfd", "1"} << arguments);
  QByteArray number;
  if (server.waitForStarted())
    while (!number.endsWith('\n') && server.waitForReadyRead(20000)) number += server.readAllStandardOutput();
  number = number.trimmed();
  return number.isEmpty() ? QString() : ":" + QString::fromLatin1(number);
}

/*
 * Runs dbus-daemon in the foreground as a child process and takes the bus address from its output.
 */
#include "SessionBus.h"

#include "support/ChildProcesses.h"

SessionBus::SessionBus(const QProcessEnvironment& environment) {
  daemon_.setProcessEnvironment(environment);
  daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
  // The address may arrive in pieces, so reading goes on to the newline.
  QByteArray line;
  if (daemon_.waitForStarted())
    while (!line.endsWith('\n') && daemon_.waitForReadyRead(10000)) line += daemon_.readAllStandardOutput();
  address_ = QString::fromUtf8(line.trimmed());
}

SessionBus::~SessionBus() { EndServers({&daemon_}, 5000); }

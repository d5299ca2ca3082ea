/*
 * Runs helper programs through QProcess and stops them, with a time limit on waiting for them to
 * end by themselves.
 */
#include "support/ChildProcesses.h"

bool RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             QByteArray* output) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) {
    process.kill();
    // Waits for the kill to take effect, so the QProcess is not destroyed while its program still
    // runs.
    process.waitForFinished();
    return false;
  }
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void EndServers(std::initializer_list<QProcess*> servers, int graceMs) {
  for (QProcess* server : servers) {
    if (server->state() == QProcess::NotRunning) continue;
    server->terminate();
    if (!server->waitForFinished(graceMs)) {
      server->kill();
      server->waitForFinished();
    }
  }
}

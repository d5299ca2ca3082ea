#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Runs a tool to its end in that environment, its standard output into `output`; true when it
// ended normally with status 0. A tool that hangs is killed after 20 seconds rather than hang
// the test (a loaded machine can keep an answer waiting for a while).
bool RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             QByteArray* output = nullptr);

// Ends the servers a fixture started, in that order: each is asked to end, and killed when it
// has not within `graceMs`.
void EndServers(std::initializer_list<QProcess*> servers, int graceMs);

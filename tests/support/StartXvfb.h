#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts Xvfb in `server` with `arguments` (screens, options) and -displayfd, so that Xvfb picks a
// free display itself and writes its number once it is ready. Gives the display's name (":N"), or
// an empty name when Xvfb did not start or said nothing within 20 seconds.
QString StartXvfb(QProcess& server, const QStringList& arguments);

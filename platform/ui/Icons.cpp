#include "platform/ui/Icons.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

QIcon LoadIconResource(const std::string& name) {
  // The icons are compiled into the static core library, whose linker would drop them unasked.
  Q_INIT_RESOURCE(Icons);
  const QString path = QString(":/icons/%1.png").arg(QString::fromStdString(name));
  if (QFile::exists(path)) return QIcon(path);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    return app->style()->standardIcon(QStyle::SP_DesktopIcon);
  return {};
}

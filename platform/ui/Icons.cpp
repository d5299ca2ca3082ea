#include "platform/ui/Icons.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

QIcon LoadIconResource(const std::string& name) {
  const QString path = QString(":/icons/%1.png").arg(QString::fromStdString(name));
  if (QFile::exists(path)) return QIcon(path);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app->style()->standardIcon(QStyle::SP_DesktopIcon);
  return {};
}

#pragma once

#include <QDialog>

#include "platform/ui/HostLink.h"

struct DialogTemplate;

// The on-screen side of a TDialog: a Qt dialog with the template's controls on it.
class DialogWidget final : public QDialog, public HostLink {
 public:
  DialogWidget(QWidget* parent, const DialogTemplate& dialogTemplate);
  ~DialogWidget() override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

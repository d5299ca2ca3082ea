/*
 * Builds a fixed-size Qt dialog from a template and turns attempts to close it into IDCANCEL
 * commands for its owner. The constructor feeds the controls in template order to a Builder, which
 * makes a widget for each kind, places it through DialogUnits and connects its notifications.
 * Order matters: radio grouping depends on the control before, and finish must follow the last
 * add, when all backdrops are known.
 */
#include "platform/ui/DialogWidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

#include "platform/system/MessageBox.h"
#include "platform/ui/ControlNotifications.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowsObject.h"

namespace {

// Dialog units of the dialog's font, never smaller than those of an 8 by 16 pixel system font,
// for which the templates' texts were measured.
class DialogUnits {
 public:
  // The average is taken over the 52 letters, and the added 26 rounds it to the nearest pixel: an
  // advance of 450 gives 476 / 52 = 9.
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    baseX_ = std::max(8, (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") + 26) / 52);
    baseY_ = std::max(16, metrics.height());
  }
  // Adding half the divisor rounds to nearest: 3 units at a base of 9 are 29 / 4 = 7 pixels, where
  // plain division would give 6.
  int x(int units) const { return (units * baseX_ + 2) / 4; }
  int y(int units) const { return (units * baseY_ + 4) / 8; }
  QRect rect(const DialogRect& r) const { return {x(r.x), y(r.y), x(r.cx), y(r.cy)}; }

 private:
  int baseX_ = 8;
  int baseY_ = 16;
};

QString toQt(const std::string& text) { return QString::fromStdString(text); }

// The three buttons whose look the platform gives: standard text and icon.
void dressStandardButton(QPushButton* button, ControlId id) {
  QStyle* style = QApplication::style();
  switch (id.value()) {
    case IDOK:
      button->setText("OK");
      button->setIcon(style->standardIcon(QStyle::SP_DialogOkButton));
      break;
    case IDCANCEL:
      button->setText("Cancel");
      button->setIcon(style->standardIcon(QStyle::SP_DialogCancelButton));
      break;
    case IDHELP:
      button->setText("Help");
      button->setIcon(style->standardIcon(QStyle::SP_DialogHelpButton));
      break;
    default: break;
  }
}

QFrame* shade(QWidget* parent, uint32_t style) {
  auto* frame = new QFrame(parent);
  switch (style) {
    case 2: frame->setFrameShape(QFrame::HLine); break;
    case 3: frame->setFrameShape(QFrame::VLine); break;
    default: frame->setFrameShape(QFrame::StyledPanel); break;
  }
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

QLabel* heading(QWidget* parent, const ControlTemplate& control) {
  auto* label = new QLabel(toQt(control.text), parent);
  QFont font = label->font();
  font.setBold(true);
  if (control.style == 8) {
    font.setPointSizeF(font.pointSizeF() * 1.8);
    label->setAlignment(Qt::AlignCenter);
  } else {
    // A group caption covers the frame line it sits on.
    label->setAutoFillBackground(true);
  }
  // font() gave a copy, so the changes take effect only when it is set back.
  label->setFont(font);
  return label;
}

// A path too long for its place shows its beginning and its end around an ellipsis; the whole
// path stays the label's text and shows as its tooltip.
class PathLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    // Elided anew at each paint, so the text follows the label's current width; the tooltip is
    // emptied again when the whole path fits.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
    setToolTip(shown == text() ? QString() : text());
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown, foregroundRole());
  }
};

class Builder {
 public:
  Builder(QWidget* dialog) : dialog_(dialog), units_(dialog->font()) {}

  void add(const ControlTemplate& control) {
    QWidget* made = make(control);
    // Cleared after make, so a radio button still finds the group of the one before it. It also
    // comes before the null check, so a Control3d ends a group too: radio, radio, check box, radio
    // gives two groups.
    if (control.kind != ControlKind::RadioButton) group_ = nullptr;
    if (!made) return;
    QRect area = units_.rect(control.rect);
    // A combo box's template height includes its dropped-down list.
    if (control.kind == ControlKind::ComboBox) area.setHeight(made->sizeHint().height());
    // A caption is one line: it grows to its text rather than cutting it.
    if (control.kind == ControlKind::Text && control.style != 8)
      area.setWidth(std::max(area.width(), made->sizeHint().width()));
    // A standard button grows about its centre to show its text beside its icon.
    if (control.kind == ControlKind::BorButton && made->sizeHint().width() > area.width()) {
      // The odd pixel goes to the right: a width of 40 with a hint of 55 grows by 15, 7 on the
      // left and 8 on the right.
      const int growth = made->sizeHint().width() - area.width();
      area.adjust(-growth / 2, 0, growth - growth / 2, 0);
    }
    made->setGeometry(area);
    if (control.style & WS_DISABLED) made->setEnabled(false);
    // Controls with id -1 carry no property, so a lookup by controlId cannot take one of them for
    // an addressed control.
    if (control.id != -1) made->setProperty("controlId", control.id.value());
    connectNotifications(made, control.id.value());
    if (isBackdrop(control.kind)) {
      // Backdrops may overlap working controls, so the mouse passes through them.
      made->setAttribute(Qt::WA_TransparentForMouseEvents);
      backdrops_.push_back(made);
    }
  }

  void finish() {
    // lower() puts a widget beneath all its siblings, so the last one lowered ends at the bottom.
    // Going backwards keeps template order among the backdrops: with a frame followed by a text,
    // the text is lowered first, then the frame beneath it, and the text still covers the frame's
    // line.
    for (auto backdrop = backdrops_.rbegin(); backdrop != backdrops_.rend(); ++backdrop) (*backdrop)->lower();
  }

  QSize size(const DialogRect& rect) const { return {units_.x(rect.cx), units_.y(rect.cy)}; }

 private:
  static bool isBackdrop(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Frame || kind == ControlKind::BorShade ||
           kind == ControlKind::LeftText || kind == ControlKind::Text;
  }

  QWidget* make(const ControlTemplate& control) {
    switch (control.kind) {
      case ControlKind::Edit: return new QLineEdit(toQt(control.text), dialog_);
      case ControlKind::PushButton:
      case ControlKind::BorButton: {
        auto* button = new QPushButton(toQt(control.text), dialog_);
        // Qt makes push buttons in a dialog auto-default, so Enter would press the focused one
        // instead of the button marked BS_DEFPUSHBUTTON.
        button->setAutoDefault(false);
        button->setDefault(control.style & BS_DEFPUSHBUTTON);
        if (control.kind == ControlKind::BorButton) dressStandardButton(button, control.id);
        return button;
      }
      case ControlKind::CheckBox: return new QCheckBox(toQt(control.text), dialog_);
      case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(toQt(control.text), dialog_);
        // All radio buttons share the dialog as parent, and Qt would make them exclusive as one
        // set; a button group for each run keeps the runs independent. The dialog owns the group.
        if (!group_ || (control.style & WS_GROUP)) group_ = new QButtonGroup(dialog_);
        group_->addButton(radio);
        return radio;
      }
      case ControlKind::ComboBox: {
        auto* combo = new QComboBox(dialog_);
        // CBS_DROPDOWNLIST (3) includes the CBS_DROPDOWN bit (2), so both bits are masked and
        // compared: 0x0102 gives 2 and is editable, 0x0103 gives 3 and is not.
        combo->setEditable((control.style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
        // Only records the style on the widget; the combo box itself is not told to sort.
        combo->setProperty("sorted", bool(control.style & CBS_SORT));
        return combo;
      }
      case ControlKind::ListBox: {
        auto* list = new QListWidget(dialog_);
        list->setSelectionMode((control.style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                                 : QAbstractItemView::SingleSelection);
        list->setProperty("sorted", bool(control.style & LBS_SORT));
        list->setProperty("notify", bool(control.style & LBS_NOTIFY));
        return list;
      }
      case ControlKind::GroupBox: return new QGroupBox(toQt(control.text), dialog_);
      case ControlKind::Frame: {
        auto* frame = new QFrame(dialog_);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setStyleSheet("color: gray");
        return frame;
      }
      case ControlKind::LeftText: {
        if (control.style & SS_PATHELLIPSIS) return new PathLabel(toQt(control.text), dialog_);
        auto* label = new QLabel(toQt(control.text), dialog_);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A static text paints its own background, so a frame line it sits on stops at it.
        label->setAutoFillBackground(true);
        return label;
      }
      case ControlKind::BorShade: return shade(dialog_, control.style);
      case ControlKind::Control3d: return nullptr;
      case ControlKind::Text: return heading(dialog_, control);
    }
    return nullptr;
  }

  QWidget* dialog_;
  DialogUnits units_;
  QButtonGroup* group_ = nullptr;
  std::vector<QWidget*> backdrops_;
};

Qt::WindowFlags flagsFor(uint32_t style) {
  // CustomizeWindowHint switches off Qt's default decorations, so the system menu, close and
  // minimize buttons appear only when the style asks for them.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

DialogWidget::DialogWidget(QWidget* parent, const DialogTemplate& dialogTemplate)
    : QDialog(parent, flagsFor(dialogTemplate.style)) {
  setWindowTitle(toQt(dialogTemplate.caption));
  Builder builder(this);
  for (const ControlTemplate& control : dialogTemplate.controls) builder.add(control);
  builder.finish();
  setFixedSize(builder.size(dialogTemplate.rect));
}

DialogWidget::~DialogWidget() { widgetDestroyed(); }

bool DialogWidget::event(QEvent* event) {
  // An event that deliverPosted takes goes no further; the rest get QDialog's usual handling.
  if (deliverPosted(event)) return true;
  return QDialog::event(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // Accepting the event would let Qt hide the dialog at once; ignored, it stays until the owner
  // acts on IDCANCEL.
  event->ignore();
  if (owner) owner->Post(Command{IDCANCEL});
}

// QDialog calls this on Escape. The base version is deliberately not called, since it would end
// the dialog without the owner's Cancel; without an owner nothing happens.
void DialogWidget::reject() {
  if (owner) owner->Send(Command{IDCANCEL});
}

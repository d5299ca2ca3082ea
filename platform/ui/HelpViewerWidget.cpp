/*
 * Shows a help document one topic at a time in a text browser. Each topic has a URL of its own, so
 * the browser's history, its Back and Forward signals and its reloading work on topics as they
 * would on separate pages. The browser keeps a reference to the widget's document and builds a
 * page from it whenever one is loaded. The document therefore has to be replaced before the
 * browser is sent anywhere, and must hold at least one topic.
 */
#include "platform/ui/HelpViewerWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr const char* kTopicScheme = "topic";

QUrl topicUrl(const std::string& id) { return QUrl(QString(kTopicScheme) + ":" + QString::fromStdString(id)); }

// Topics are pages of their own: "topic:<id>" loads one, and a link "#<id>" that names a
// topic goes to it instead of to an anchor of the page on show.
class TopicBrowser final : public QTextBrowser {
 public:
  TopicBrowser(QWidget* parent, const HelpDocument& document) : QTextBrowser(parent), document_(document) {}

  QVariant loadResource(int type, const QUrl& url) override {
    // Anything but a topic page, such as an image or a style sheet, comes back empty.
    if (type != QTextDocument::HtmlResource || url.scheme() != kTopicScheme) return {};
    const HelpTopic* topic = document_.find(url.path().toStdString());
    // The history can still name a topic that a newly shown document lacks; the contents stand in
    // for it.
    if (!topic) topic = &document_.topics.front();
    return QString::fromStdString("<html><head><style>" + document_.style + "</style></head><body>" + topic->html +
                                  "</body></html>");
  }

 protected:
  void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override {
    // From topic 1, a link "#16" arrives with the fragment "16" and is turned into "topic:16"; a
    // fragment that names no topic stays an anchor.
    const std::string fragment = url.fragment().toStdString();
    QTextBrowser::doSetSource(document_.find(fragment) ? topicUrl(fragment) : url, type);
  }

 private:
  const HelpDocument& document_;
};

}  // namespace

HelpViewerWidget::HelpViewerWidget()
    : browser_(new TopicBrowser(this, document_)),
      back_(new QPushButton("Back", this)),
      forward_(new QPushButton("Forward", this)) {
  setWindowTitle("Lumavist Help");
  auto* contents = new QPushButton("Contents", this);
  contents->setObjectName("contents");
  back_->setObjectName("back");
  forward_->setObjectName("forward");
  for (QPushButton* button : {contents, back_, forward_}) button->setAutoDefault(false);
  // Both start disabled because there is no history yet; the browser's signals below switch them
  // from then on.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(contents, &QPushButton::clicked, this,
          [this] { browser_->setSource(topicUrl(document_.topics.front().id)); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(600, 520);
}

void HelpViewerWidget::showTopic(HelpDocument document, const std::string& id) {
  document_ = std::move(document);
  // An unknown id is replaced by the first topic's own id here, so the history and currentTopic
  // name the page really shown.
  const QUrl target = topicUrl(document_.find(id) ? id : document_.topics.front().id);
  // The same page is loaded again: the file may have changed since it was shown.
  if (browser_->source() == target)
    browser_->reload();
  else
    browser_->setSource(target);
  browser_->setFocus();
}

std::string HelpViewerWidget::currentTopic() const { return browser_->source().path().toStdString(); }

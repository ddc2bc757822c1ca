#pragma once

// TWyVersion: a small label with the version of the running program's file; its hint is the
// maker's rights notice up to the current year, and a mouse button opens the maker's pages
// (the left one the maker's host, any other the home page).

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace kal {

class TWyVersion : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString About READ About WRITE SetAbout)
  Q_PROPERTY(QString Url READ Url WRITE SetUrl)
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QFont Font READ font WRITE setFont)

 public:
  explicit TWyVersion(QWidget* parent = nullptr);

  // The about text of the settings; it cannot be written through the label.
  QString About() const;
  void SetAbout(const QString&) {}
  // The maker's host name without scheme; the settings' one until set.
  QString Url() const { return url_; }
  void SetUrl(const QString& url) { url_ = url; }
  QColor Color() const;
  void SetColor(const QColor& color);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString url_;
};

}  // namespace kal

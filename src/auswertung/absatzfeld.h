#pragma once

#include <QLabel>
#include <QString>
#include <string>
#include <vector>

namespace tarvello::auswertung {

// The paragraphs a report writes under its figures, shown under a table as
// the text report has them, a line each, wrapped at the page's width and
// selectable, so that a sentence can be copied. It asks its layout for the
// height its lines take at its width: a splitter above it would otherwise
// leave it a single line and cut the rest.
class Absatzfeld : public QLabel {
    Q_OBJECT
public:
    explicit Absatzfeld(const QString& name, QWidget* eltern = nullptr);

    void Zeigen(const std::vector<std::string>& absaetze);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
};

}  // namespace tarvello::auswertung

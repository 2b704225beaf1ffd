/*
 * Shows paragraphs in a word-wrapped label whose minimum height follows its width. New text and a
 * changed width both call updateGeometry, which makes the layout ask minimumSizeHint again.
 */
#include "auswertung/absatzfeld.h"

#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

namespace tarvello::auswertung {

Absatzfeld::Absatzfeld(const QString& name, QWidget* eltern) : QLabel(eltern)
{
    setAccessibleName(name);
    setWordWrap(true);
    // Keeps a '<' in a sentence from being read as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void Absatzfeld::Zeigen(const std::vector<std::string>& absaetze)
{
    QStringList zeilen;
    for (const std::string& absatz : absaetze) zeilen << QString::fromStdString(absatz);
    setText(zeilen.join(QLatin1Char('\n')));
    updateGeometry();
}

QSize Absatzfeld::minimumSizeHint() const
{
    QSize groesse = QLabel::minimumSizeHint();
    // Raises the height only, never below the label's own hint.
    if (width() > 0 && !text().isEmpty()) groesse.setHeight(std::max(groesse.height(), heightForWidth(width())));
    return groesse;
}

// Narrower, more lines: the layout asks again.
void Absatzfeld::resizeEvent(QResizeEvent* ereignis)
{
    QLabel::resizeEvent(ereignis);
    if (ereignis->size().width() != ereignis->oldSize().width()) updateGeometry();
}

}  // namespace tarvello::auswertung

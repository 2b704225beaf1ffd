#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control `name` of a window, found as the program names it. A name that
// is missing ends the test program: every test after it would look in vain.
template <class T>
T* Steuerelement(const QObject& fenster, const QString& name)
{
    T* element = fenster.findChild<T*>(name);
    if (element == nullptr)
        qFatal("%s has no control %s", qPrintable(fenster.objectName()), qPrintable(name));
    return element;
}

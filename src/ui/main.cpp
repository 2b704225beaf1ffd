#include <QApplication>
#include <QDir>
#include <QIcon>

#include "ui/tarvello.h"

namespace {

// The icon of the menu entry, at every size compiled in; the title bar and
// the task bar pick the size they need.
QIcon Programmsymbol()
{
    QIcon symbol;
    for (const QFileInfo& bild : QDir(":/symbol").entryInfoList(QDir::Files))
        symbol.addFile(bild.filePath());
    return symbol;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Programmsymbol());
    QGuiApplication::setDesktopFileName(TARVELLO_APP_ID);
    TForm1 form1;
    form1.show();
    // The game starts once, right after the window is first shown: activation
    // events can repeat, and without a window manager they may never come.
    form1.FormActivate();
    return app.exec();
}

#include <QApplication>

#include "ui/tarvello.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 form1;
    form1.show();
    // The game starts once, right after the window is first shown: activation
    // events can repeat, and without a window manager they may never come.
    form1.FormActivate();
    return app.exec();
}

#include "app/Application.h"

#include <QApplication>

namespace sonavex {
int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
}

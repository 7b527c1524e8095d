/*
 * Hands control straight to the application's run function.
 */
#include "app/Application.h"

int main(int argc, char *argv[])
{
    return sonavex::runApplication(argc, argv);
}

#include "program/startup.h"

int main(int argc, char* argv[]) { return RunArmilo(argc, argv); }

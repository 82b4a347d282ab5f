// `armilo --help`: usage, what the program is, its options and its keys, from the help table.
#pragma once

#include <QString>

QString HelpText();

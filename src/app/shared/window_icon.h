// The window's icon: the stored 32 x 32 picture, with larger renderings of the same drawing for
// screens that scale the window, so the icon stays sharp there.
#pragma once

#include <QIcon>

QIcon ArmiloWindowIcon();

#include "window_icon.h"

QIcon ArmiloWindowIcon() {
    QIcon icon(QStringLiteral(":/icons/org.armilo.Armilo.png"));
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/org.armilo.Armilo.png").arg(size));
    return icon;
}

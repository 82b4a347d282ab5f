// The core's texts are UTF-8; this is the one way the window makes Qt strings of them.
#pragma once

#include <QString>
#include <string_view>

namespace armilo::ui {

inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace armilo::ui

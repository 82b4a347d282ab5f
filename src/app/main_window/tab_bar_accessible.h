// The sheets' tab bar as assistive technology sees it: a page tab list whose tabs are selected
// when in front and focused only when the tab bar has the keyboard focus. (Qt's own tabs report
// the front tab focused all the time, so a screen reader hears two focused objects.)
#pragma once

namespace armilo::ui {

// Registers, once, the accessible that stands for every QTabBar of the program.
void InstallTabBarAccessibility();

}  // namespace armilo::ui

#include "main_window/tab_bar_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <vector>

namespace armilo::ui {
namespace {

QString TabText(const QTabBar& bar, int index) {
    QString text = bar.tabText(index);
    // The mnemonic marker is not read out; a doubled one stands for itself.
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1))
        text.remove(at, 1);
    return text;
}

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return TabText(*bar_, index_);
        if (t == QAccessible::Description) return bar_->tabToolTip(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.disabled = !bar_->isTabEnabled(index_);
        const bool front = bar_->currentIndex() == index_;
        s.selected = front;
        s.focused = front && bar_->hasFocus();
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        s.offscreen = s.invisible || !bar_->rect().intersects(bar_->tabRect(index_));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Pressing a tab brings its sheet to the front, as a click does.
    QStringList actionNames() const override {
        return isValid() && bar_->isTabEnabled(index_) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && bar_->isTabEnabled(index_))
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TabBarAccessible : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override {
        for (QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    // Named after the tab in front, as Qt's tab lists are.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() &&
            bar()->currentIndex() >= 0)
            return TabText(*bar(), bar()->currentIndex());
        return QAccessibleWidget::text(t);
    }
    // The tab in front holds the focus when the bar has it, not the bar as well.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (focusChild() != nullptr) s.focused = false;
        return s;
    }
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) return nullptr;
        while (tabs_.size() <= static_cast<std::size_t>(index)) {
            auto* tab = new TabAccessible(bar(), static_cast<int>(tabs_.size()));
            tabs_.push_back(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < tabs_.size() && static_cast<int>(i) < bar()->count(); ++i)
            if (QAccessible::accessibleInterface(tabs_[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex())
                                                               : nullptr;
    }

  private:
    mutable std::vector<QAccessible::Id> tabs_;
};

QAccessibleInterface* TabBarFactory(const QString& className, QObject* object) {
    auto* bar = qobject_cast<QTabBar*>(object);
    if (bar == nullptr || className != QLatin1String(bar->metaObject()->className()))
        return nullptr;
    return new TabBarAccessible(bar);
}

}  // namespace

void InstallTabBarAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&TabBarFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace armilo::ui

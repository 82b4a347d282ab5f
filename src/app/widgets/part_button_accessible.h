// A pressable part of a drawn widget (a keyboard's key, a fretboard's dot) as assistive tools
// see it: a button with no widget of its own, a child of the widget that draws it, pressed by
// the standard press action. A subclass says where the part is, what it is called and what a
// press does.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace armilo::ui {

class PartButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    bool isValid() const override { return owner_ && partIsValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return isValid() ? partText(t) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = partRect();
        return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = partFocusable();
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focused = partFocused();
        s.invisible = !owner_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  protected:
    explicit PartButtonAccessible(QWidget* owner) : owner_(owner) {}

    // Called only while the owner lives.
    virtual bool partIsValid() const = 0;
    virtual QString partText(QAccessible::Text t) const = 0;
    virtual QRect partRect() const = 0;  // in the owner's coordinates
    virtual void press() = 0;
    virtual bool partFocusable() const { return false; }
    virtual bool partFocused() const { return false; }

  private:
    QPointer<QWidget> owner_;
};

}  // namespace armilo::ui

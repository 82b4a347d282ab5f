#include "shared/context_menus.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "shared/utf8_text.h"
#include "widgets/edit_box.h"

namespace armilo::ui {

ContextMenus::ContextMenus(QObject* parent, const QList<EditBox*>& summaryBoxes)
    : QObject(parent), summaryBoxes_(summaryBoxes) {
    setObjectName(QStringLiteral("contextMenus"));
    for (EditBox* box : summaryBoxes_) box->installEventFilter(this);
}

void ContextMenus::add(menus::MenuEntryId id, QObject* owner, Provider provider) {
    registered_.push_back({id, owner, std::move(provider)});
}

void ContextMenus::fill(QMenu* menu, menus::MenuId which, const Target& target) const {
    // The menu's own entries come off and go back in at their place in the table.
    const QList<QAction*> own = menu->actions();
    for (QAction* action : own) menu->removeAction(action);
    bool placedOwn = false;
    int lastSection = 0;
    bool any = false;
    const auto section = [&](int number) {
        if (any && number != lastSection) menu->addSeparator();
        lastSection = number;
        any = true;
    };
    for (const menus::MenuEntry& entry : menus::MenuEntries()) {
        if (entry.menu != which) continue;
        if (entry.id == menus::MenuEntryId::BoxOwnEntries) {
            if (!own.isEmpty()) {
                section(entry.section);
                menu->addActions(own);
            }
            placedOwn = true;
            continue;
        }
        for (const Registered& registered : registered_) {
            if (registered.id != entry.id || registered.owner == nullptr) continue;
            std::optional<Offer> offer = registered.provider(target);
            if (!offer) continue;
            section(entry.section);
            auto* action =
                new QAction(QCoreApplication::translate("Menus", entry.label.data()), menu);
            action->setEnabled(offer->enabled);
            if (!offer->shortcut.isEmpty()) action->setShortcut(offer->shortcut);
            connect(action, &QAction::triggered, registered.owner.data(), std::move(offer->run));
            menu->addAction(action);
        }
    }
    if (!placedOwn && !own.isEmpty()) {
        const QList<QAction*> ours = menu->actions();
        menu->insertActions(ours.isEmpty() ? nullptr : ours.first(), own);
    }
}

bool ContextMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        const auto it = std::find(summaryBoxes_.begin(), summaryBoxes_.end(), watched);
        if (it != summaryBoxes_.end()) {
            showSummaryMenu(*it, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ContextMenus::showSummaryMenu(EditBox* box, const QPoint& globalPos) {
    // The box's own menu, with ours around it.
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    fill(menu.get(), menus::MenuId::SummaryBox, {-1, box});
    menu->exec(globalPos);
}

}  // namespace armilo::ui

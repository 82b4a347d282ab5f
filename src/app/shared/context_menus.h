// The one owner of the window's context menus: the report list's and the summary boxes'. Each
// menu is built, each time it opens, from the table of entries (shared/menu_entries.h): in the
// table's order, a separator between sections. Features only say, by id, what an entry runs and
// when it is on offer; none looks at another's entries.
//
//   right click / Menu / Shift+F10 on the list or a box ─> fill ─> each row of the table:
//   its feature's Provider for what the menu was opened on ─> an action, or nothing
//
// To add an entry: its row in shared/menu_entries.cpp, then in its feature
//
//   menus->add(menus::MenuEntryId::ViewMode, this, [this](const ContextMenus::Target& target)
//                  -> std::optional<ContextMenus::Offer> {
//       auto subject = subjectOfRow(target.row);
//       if (!subject) return std::nullopt;  // not on offer here: left out of the menu
//       return ContextMenus::Offer{[this, s = *subject] { open(s); }};
//   });
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "shared/menu_entries.h"

class QMenu;
class QPoint;

namespace armilo::ui {

class EditBox;

class ContextMenus : public QObject {
    Q_OBJECT

  public:
    // What a menu was opened on: a row of the report list (-1 for none), or a summary box.
    struct Target {
        int row = -1;
        const EditBox* box = nullptr;
    };
    // An entry on offer: what a click on it runs, whether it can be clicked, its key if any.
    struct Offer {
        std::function<void()> run;
        bool enabled = true;
        QKeySequence shortcut = {};
    };
    // Asked each time the menu opens: the entry for `target`, or nothing to leave it out.
    using Provider = std::function<std::optional<Offer>(const Target&)>;

    // Owns the menus of `summaryBoxes`; the report list's comes through fill, from its
    // contextMenuAboutToShow.
    ContextMenus(QObject* parent, const QList<EditBox*>& summaryBoxes);

    // What entry `id` runs and when; `owner` runs it, and the entry goes once `owner` is gone.
    void add(menus::MenuEntryId id, QObject* owner, Provider provider);

    // Adds to `menu` the entries of menu `which` on offer for `target`. Entries `menu` already
    // holds (a box's own) stand where the table's BoxOwnEntries row does, else first.
    void fill(QMenu* menu, menus::MenuId which, const Target& target) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Registered {
        menus::MenuEntryId id;
        QPointer<QObject> owner;
        Provider provider;
    };
    void showSummaryMenu(EditBox* box, const QPoint& globalPos);

    QList<EditBox*> summaryBoxes_;
    std::vector<Registered> registered_;
};

}  // namespace armilo::ui

#include "app/commands.h"

#include <QAction>
#include <QMenu>
#include <optional>

#include "document/ui/child_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {

QList<QKeySequence> keysOf(const CommandKeys& keys) {
    QList<QKeySequence> all;
    if (keys.standard != QKeySequence::UnknownKey)
        all = QKeySequence::keyBindings(keys.standard);
    for (const QKeyCombination other : keys.others)
        if (other.key() != Qt::Key(0) && !all.contains(QKeySequence(other)))
            all.append(QKeySequence(other));
    return all;
}

}  // namespace

Commands::Commands(QObject* parent, std::function<CommandContext()> context)
    : QObject(parent), context_(std::move(context)) {
    for (const CommandRow& row : commandTable()) {
        auto* action = new QAction(row.caption, this);
        action->setShortcuts(keysOf(row.keys));
        if (*row.hint)
            setHint(action, row.hint);
        connect(action, &QAction::triggered, this, [this, &row] { run(row); });
        actions_[row.id] = action;
    }
}

// What the command changes in the active document is reported once, when it returns.
void Commands::run(const CommandRow& row) {
    const CommandContext context = context_();
    if (!context.active && !row.withoutDocument)
        return;
    std::optional<document::ChangeReport::Scope> changing;
    if (context.active)
        changing.emplace(context.active->session().changes().scope());
    row.run(context);
}

void Commands::fill(QMenu* target, CommandMenu menu, bool withoutDocument) {
    for (const CommandRow& row : commandTable()) {
        if (row.menu != menu || (withoutDocument && !row.withoutDocument))
            continue;
        if (row.separatorBefore)
            target->addSeparator();
        QMenu* holder = target;
        if (row.submenu) {
            holder = target->addMenu(row.submenu);
            submenus_.emplace(row.id, holder->menuAction());
        }
        holder->addAction(action(row.id));
    }
}

void Commands::update(const CommandState& state) {
    for (const CommandRow& row : commandTable()) {
        QAction* item = action(row.id);
        const bool enabled = row.enabled(state);
        item->setEnabled(enabled);
        const auto [first, last] = submenus_.equal_range(row.id);
        for (auto it = first; it != last; ++it) it->second->setEnabled(enabled);
        if (!row.step)
            continue;
        const QString step = QString::fromStdString(row.step(state));
        const QString caption(row.caption);
        item->setText(step.isEmpty() ? caption : caption + " " + step);
        setHint(item,
                step.isEmpty() ? QString(row.hint) : QString(caption).remove('&') + " " + step);
    }
}

}  // namespace kelvo::ui

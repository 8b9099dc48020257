/*
 * Builds the list of shortcuts for a command by taking the desktop's own bindings first and adding
 * fixed ones that are not among them. Commands without keys get an empty list.
 */
#include "app/command_keys.h"

namespace kelvo::ui {

namespace {

// The order of the result matters, as the first key is the one menus show. If the desktop binds
// Redo to Ctrl+Shift+Z alone, that key stays first, Ctrl+Y is appended and the second Ctrl+Shift+Z
// is skipped. Where the desktop has no binding at all, the fixed keys are the whole list.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard,
                             std::initializer_list<QKeySequence> others) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : others)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

}  // namespace

// The switch has no default label, so a compiler that warns about unhandled enumerators points at
// a command added without a case.
QList<QKeySequence> commandKeys(CommandId id) {
    switch (id) {
        case CommandId::New:
            return withKeys(QKeySequence::New, {QKeySequence(Qt::CTRL | Qt::Key_N)});
        case CommandId::Open:
            return withKeys(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)});
        case CommandId::Close:
            return withKeys(QKeySequence::Close, {QKeySequence(Qt::CTRL | Qt::Key_W)});
        case CommandId::Save:
            return withKeys(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)});
        case CommandId::SaveAs:
            return withKeys(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
        case CommandId::Exit:
            return withKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
        case CommandId::Undo:
            return withKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
        case CommandId::Redo:
            return withKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        case CommandId::Delete:
            return withKeys(QKeySequence::Delete, {QKeySequence(Qt::Key_Delete)});
        case CommandId::Cut:
            return withKeys(QKeySequence::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X)});
        case CommandId::Copy:
            return withKeys(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
        case CommandId::Paste:
            return withKeys(QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)});
        case CommandId::SelectAll:
            return withKeys(QKeySequence::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)});
        // These commands are reached without a shortcut and fall through to the empty list.
        case CommandId::Import:
        case CommandId::Export:
        case CommandId::Check:
        case CommandId::TryCursor:
            break;
    }
    return {};
}

}  // namespace kelvo::ui

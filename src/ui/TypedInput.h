#pragma once

#include <QObject>

#include <functional>

// What a person has typed into a grid's editor is stored when the editor is
// left or Enter is pressed. A command reached by its key, a menu or a toolbar
// button leaves the focus where it is, so a command that posts, cancels,
// moves or asks about pending changes settles what is typed first.
//
// Every grid that opens editors enrols for its lifetime; the commands call
// take() or drop() without knowing which grids there are.
class TypedInput
{
public:
    struct Editors
    {
        // Stores the open editor's value; false when the editor refused it
        // (the user has been told why and the editor keeps what was typed).
        std::function<bool()> take;
        // Shows the stored value again in the open editor.
        std::function<void()> drop;
    };

    // `owner` leaves the list when it is destroyed.
    static void enrol(QObject *owner, Editors editors);

    // Stores what is typed in every open editor. False when one refused its
    // value: the command must stop, and the editor keeps what was typed.
    static bool take();
    // Forgets what is typed and not yet stored, for a command that throws
    // the pending changes away anyway.
    static void drop();
};

#pragma once

#include <QString>

// One item of a grid's footer, addressed by its position in the grid's list.
// A count counts the rows shown; a sum adds up the values of its column over
// them; a text item shows what the program puts there (a label, a balance).
// `column` is the grid column the item sits under and, for a sum, adds up;
// -1 puts it under no column (it is still computed: a sum then stays empty).
// Numbers are shown with `pattern` (",0", ",0.00", "Kayıt :,0").
struct DataGridFooterItem
{
    enum class Kind { Count, Sum, Text };

    Kind kind = Kind::Text;
    int column = -1;
    QString pattern;
};

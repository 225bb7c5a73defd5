// The order in which Tab visits the controls of a page: the order in which an operator reads them.
#pragma once

class QWidget;

/// Chains the Tab stops of the controls on show below `page` top to bottom, and left to right along a row: a control
/// whose middle lies beside one higher up shares its row. A view of items is one stop, inside which the arrow keys
/// move, and the controls in its cells come right after it, for the chain to go on from them, but take the focus only
/// by a click or from the view. A scroll area that holds controls takes no stop of its own: they show the focus, and it
/// follows them.
void orderTabStops(QWidget& page);

// How the pages give way to a narrow page area, so that they scroll only down and never sideways.
#pragma once

class QLineEdit;
class QScrollArea;
class QWidget;

/// A page's forms line their fields up with those of the other pages by the minimum widths of their grids' columns.
/// Makes each of those the width that its column takes while there is room for it: in a narrower page area the column
/// narrows, down to what its contents need, in place of pushing the page wider than the area.
void letColumnsYield(QWidget& page);

/// Keeps `side` pixels on the left and the right of the page that `scroller` shows, or as many as the page leaves
/// when the view is narrower than it and them: the page scrolls sideways only once it has no room left to take.
void keepSideRoom(QScrollArea& scroller, int side);

/// Gives a field that holds a path the width that the layout bounds, however long the path: a longer one scrolls
/// inside the field, and the field's tool tip shows it whole. Were the field to grow with it, the controls beside it
/// would move off the page. The columns beside it give way to it down to its usual width.
void holdPath(QLineEdit& field);

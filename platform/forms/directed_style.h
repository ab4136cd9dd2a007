#pragma once

class QStyle;

namespace rt {

// The application's style, except that menu items, and the entries of a combo box's
// drop-down that the style draws as menu items, lay their texts out in their own
// widget's direction: the style alone would align them by the application's.
QStyle* directedStyle();

}  // namespace rt

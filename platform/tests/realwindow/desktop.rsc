// Resources of the desktop test: the sample MDI program's menus and texts.
#include "../res/fwsample.rsc"

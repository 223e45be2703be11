#pragma once

class QWidget;

// The frame a child can see around the focused button (or box to tick), in the window's own
// dark red; a box to tick large enough for a small hand. Given to each such control, and to each
// message box for its buttons, not to a whole window: a style sheet on a window restyles every
// control in it, and that cost the start of the program a good part of its time.
void cadreDeFocus(QWidget* controle);

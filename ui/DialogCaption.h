#pragma once

class TMarsCaption;

// The dialogs' title bar: navy to blue with white text while active, grey to silver otherwise.
void PaintAsDialogCaption(TMarsCaption& caption);

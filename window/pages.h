// What the main window adds to the controls its state makes: pictures, the link's look and
// the strip's two picture buttons.
#pragma once

class TForm1;

void DecoratePages(TForm1& form);

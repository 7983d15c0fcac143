// What the main window adds to the controls its state makes: pictures, the link's look and
// the strip's two picture buttons.
#pragma once

class QWidget;

void DecorateSummaryAndStrip(QWidget& window);
// On the Support page, made after the first paint.
void DecoratePrivacyLink(QWidget& window);

#pragma once

class TBaseViVur;

// The rows a stored base gets as it is made or read, which this in-memory base lacks: the time
// labels (the initial-rows manager's call of the label service), the default sequences (the
// sequence table's), the whole-year alternance's yearly link (the link table's), the marking
// periods of its classes (the class service makes them with the class), and a year of weeks.
void LignesInitialesDeBaseStockee(TBaseViVur &ABase);

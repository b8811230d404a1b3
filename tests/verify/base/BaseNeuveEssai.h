#pragma once

class TBaseViVur;

// The rows a stored base gets as it is made or read, which this in-memory base lacks: the time
// labels (the initial-rows manager's call of the label service), the default sequences (the
// sequence table's), the whole-year alternance's yearly link (the link table's), the marking
// periods of its classes (the class service makes them with the class), a year of weeks, and
// the passwords of the reserved teachers' logins (the teacher service draws them).
void LignesInitialesDeBaseStockee(TBaseViVur &ABase);

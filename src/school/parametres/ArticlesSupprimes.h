#pragma once

#include <QString>

#include <map>
#include <memory>

class TXiClientServeur_;

// The deleted articles kept for the teachers' sibling application, one table of them per
// table name. The list owns its tables: they go when their entry goes, when it is emptied
// and with the holder.
class TArticlesSupprimes {
public:
    using TListeTables = std::map<QString, std::unique_ptr<TXiClientServeur_>>;

    TArticlesSupprimes();
    ~TArticlesSupprimes();
    TArticlesSupprimes(const TArticlesSupprimes &) = delete;
    TArticlesSupprimes &operator=(const TArticlesSupprimes &) = delete;

    TListeTables &Tables() { return FTables; }
    const TListeTables &Tables() const { return FTables; }
    // Frees every table; the list stays usable.
    void Vider();

private:
    TListeTables FTables;
};

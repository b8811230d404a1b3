#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <memory>
#include <vector>

class TParametresVelmar;
class TXiClientServeur_;

// What the deletions of the teachers' companion application read: its parameter block and
// the base's tables. No query of its own.
class TRequetesSuppressionArticleVelmar : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSuppressionArticleVelmar, TRequetesViVUR)
public:
    using TListeTables = std::vector<std::unique_ptr<TXiClientServeur_>>;

    TRequetesSuppressionArticleVelmar(TParametresVelmar &AVelmar, const TListeTables &ATables)
        : FVelmar(AVelmar), FTables(ATables) {}

    TParametresVelmar &Velmar() const { return FVelmar; }
    const TListeTables &Tables() const { return FTables; }

private:
    TParametresVelmar &FVelmar;
    const TListeTables &FTables;
};

#pragma once

#include "data/parametres/ParametresBase.h"
#include "school/parametres/ArticlesSupprimes.h"
#include "school/parametres/CompteurIdentBaseDOrigine.h"

#include <memory>

// What the base keeps for the teachers' sibling application: the ident counters of the
// base of origin and the deleted articles. A block without generated class: its streams
// and snapshot are its stored form's, and nothing of it is replayed.
class TParametresVelmar : public TParametresBase {
    TAV_CLASSE(TParametresVelmar, TParametresBase)
public:
    TParametresVelmar();

    // The same object for the block's life.
    TCompteurIdentBaseDOrigine &GetCompteurIdentBaseDOrigine() const { return *FCompteurs; }
    TArticlesSupprimes &GetArticlesSupprimes() const { return *FArticlesSupprimes; }
    // Read by the base-information display; set from outside the block.
    double GetReel() const { return FReel; }

    // In place of a new base's first values: no counter, no deleted article.
    void Vider();

    void AppliquerModification(uint32_t, const TDictionnaireParametres &) override {}

protected:
    ~TParametresVelmar() override;

private:
    TPtr<TCompteurIdentBaseDOrigine> FCompteurs;
    std::unique_ptr<TArticlesSupprimes> FArticlesSupprimes;
    double FReel = 0;
};

#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TRequetesEleve;
class TXiClasse;
class TXiEleve;
class TXiEtablissement;
class TXiFiliere;
class TXiMentionParNiveauItalie;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationEleve;

// Which pupils of a class get the national mention code "46" at the end of the year (Italian
// schools).
class TRequetesMentionParNiveauItalie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesMentionParNiveauItalie, TRequetesViVUR)
public:
    TRequetesMentionParNiveauItalie(TXiMentionParNiveauItalie &AMentionsParNiveau,
                                    TXiEleve &AEleves, TXiClasse &AClasses, TXiFiliere &AFilieres,
                                    TXiRelationPeriodeNotationEleve &AMentionsEleves,
                                    TXiPeriodeNotation &APeriodesNotation,
                                    TXiEtablissement &AEtablissements,
                                    TRequetesEleve &ARequetesEleve);

    // The class's pupils over the period whose mention translates to "46", in the order of
    // the class's pupils; empty unless the period is the third trimester, the second
    // semester or the continuous period.
    TCardinalDynArray ElevesDeClasseAvecCode46(uint32_t AClasse, uint32_t APeriode) const;

private:
    TXiMentionParNiveauItalie &FMentionsParNiveau;
    TXiEleve &FEleves;
    TXiClasse &FClasses;
    TXiFiliere &FFilieres;
    TXiRelationPeriodeNotationEleve &FMentionsEleves;
    TXiPeriodeNotation &FPeriodesNotation;
    TXiEtablissement &FEtablissements;
    TRequetesEleve &FRequetesEleve;
};

#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"

#include <cstdint>
#include <memory>

// The class a pupil is attached to over a closed period of days. Two attachments of one
// pupil never overlap, bounds included.
struct TypeRelationEleveClasseRattachement {
    uint32_t Ident;
    uint32_t NumeroEleve;  // required
    uint32_t NumeroClasse; // required
    TDateTime DateEntree;
    TDateTime DateSortie; // 0 (the default) contains no day after the entry
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveClasseRattachement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP_DATE(DateEntree), TAV_CHAMP_DATE(DateSortie))

class TXiRelationEleveClasseRattachement_Base
    : public TXiClientServeur<TypeRelationEleveClasseRattachement> {
    TAV_CLASSE_XI(TXiRelationEleveClasseRattachement_Base, TXiClientServeur_)
public:
    TXiRelationEleveClasseRattachement_Base(TXiClasse &AClasses, TXiEleve &AEleves);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiEleve &FEleves;
    TIndexComparaison<TypeRelationEleveClasseRattachement> *FIndexEleveDateEntree;
    TIndexComparaison<TypeRelationEleveClasseRattachement> *FIndexEleveClasse;
    TIndexComparaison<TypeRelationEleveClasseRattachement> *FIndexClasseEleve;
};

class TXiRelationEleveClasseRattachement : public TXiRelationEleveClasseRattachement_Base {
    TAV_CLASSE_XI(TXiRelationEleveClasseRattachement, TXiRelationEleveClasseRattachement_Base)
public:
    TXiRelationEleveClasseRattachement(TXiClasse &AClasses, TXiEleve &AEleves);
    ~TXiRelationEleveClasseRattachement() override;

    // By pupil, then 0 when the closed periods overlap, else by entry date. Overlapping is
    // not an order, so no index is built on it: a write is checked against every attachment
    // of its pupil instead, and refused as a unique key refuses.
    static int32_t ComparerPeriodes(const TypeRelationEleveClasseRattachement &A,
                                    const TypeRelationEleveClasseRattachement &B);

    // In index order.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray RelationsDEleveEtClasse(uint32_t AEleve, uint32_t AClasse) const;
    // Whatever the dates.
    TypeEnsembleCardinal ElevesDeClasse(uint32_t AClasse) const;
    // The first attachment by entry date whose period holds ADate; 0 when none.
    uint32_t ClasseALaDate(uint32_t AEleve, TDateTime ADate) const;
    // The attachment of the latest entry, ended or not; 0 when none.
    uint32_t DerniereClasse(uint32_t AEleve) const;
    bool EleveARattachement(uint32_t AEleve) const;

private:
    class TGardePeriodes;
    // Another attachment of ARecord's pupil than ANumero overlaps it.
    bool ChevaucheUnAutre(uint32_t ANumero,
                          const TypeRelationEleveClasseRattachement &ARecord) const;

    std::unique_ptr<TGardePeriodes> FGarde;
};

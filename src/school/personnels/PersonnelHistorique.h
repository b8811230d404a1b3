#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Civilite.h"
#include "school/personnels/FonctionPersonnel.h"

#include <QString>

#include <cstdint>

// A staff member of an earlier year that the history still names.
struct TypePersonnelHistorique {
    uint32_t Ident;
    QString Nom; // with Prenom, unique
    QString Prenom;
    uint32_t NumeroCivilite; // 0 = none
    uint32_t NumeroFonction; // 0 = none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePersonnelHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(NumeroCivilite),
                             TAV_CHAMP(NumeroFonction))

class TXiPersonnelHistorique_Base : public TXiClientServeur<TypePersonnelHistorique> {
    TAV_CLASSE_XI(TXiPersonnelHistorique_Base, TXiClientServeur_)
public:
    TXiPersonnelHistorique_Base(TXiCivilite &ACivilites, TXiFonctionPersonnel &AFonctions);

    void DeclarerReferencements() override;

protected:
    TXiCivilite &FCivilites;
    TXiFonctionPersonnel &FFonctions;
    TIndexComparaison<TypePersonnelHistorique> *FIndexNomPrenom;
    TIndexComparaison<TypePersonnelHistorique> *FIndexCivilite;
    TIndexComparaison<TypePersonnelHistorique> *FIndexFonction;
};

class TXiPersonnelHistorique : public TXiPersonnelHistorique_Base {
    TAV_CLASSE_XI(TXiPersonnelHistorique, TXiPersonnelHistorique_Base)
public:
    using TXiPersonnelHistorique_Base::TXiPersonnelHistorique_Base;

    // The row of that surname and first name (an empty first name finds only an empty one);
    // 0 when none.
    uint32_t NumeroPersonnelHistoriqueDeNom(const QString &ANom, const QString &APrenom) const;
    // In index order; function 0 gives the rows without function.
    TCardinalDynArray PersonnelsHistoriquesDeLaFonction(uint32_t AFonction) const;
};

#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/BorneAutorisationSortie.h"
#include "school/eleves/OrigineCreationAutorisationSortie.h"

#include <QString>
#include <cstdint>

// When a pupil may enter and leave the school.
struct TypeAutorisationSortie {
    uint32_t Ident;
    TypeOrigineCreationAutorisationSortie OrigineCreation;
    QString Libelle; // unique
    QString Code;
    TypeBorneAutorisationSortie BorneEntree;
    TypeBorneAutorisationSortie BorneSortie;
    QString Descriptif;
    uint32_t PlaceBorneEntree; // place of the day, for BAS_Fixe
    uint32_t PlaceBorneSortie; // place of the day, for BAS_Fixe
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationSortie, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Code), TAV_CHAMP(BorneEntree),
                             TAV_CHAMP(BorneSortie), TAV_CHAMP(Descriptif),
                             TAV_CHAMP(PlaceBorneEntree), TAV_CHAMP(PlaceBorneSortie))

class TXiAutorisationSortie_Base : public TXiClientServeur<TypeAutorisationSortie> {
    TAV_CLASSE_XI(TXiAutorisationSortie_Base, TXiClientServeur_)
public:
    TXiAutorisationSortie_Base();

protected:
    TIndexComparaison<TypeAutorisationSortie> *FIndexLibelle;
    // The predefined rows only, one per origin.
    TIndexComparaison<TypeAutorisationSortie> *FIndexOrigine;
};

class TXiAutorisationSortie : public TXiAutorisationSortie_Base {
    TAV_CLASSE_XI(TXiAutorisationSortie, TXiAutorisationSortie_Base)
public:
    // The predefined rows may be edited; the yearly and weekly ones not deleted.
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 for OCASo_Utilisateur and when the origin has no row.
    uint32_t AutorisationPredefinie(TypeOrigineCreationAutorisationSortie AOrigine) const;
    // The authorisation a new pupil gets.
    uint32_t AutorisationAnnuelle() const { return AutorisationPredefinie(OCASo_Pre_Annuelle); }
    // The user's rows, ascending.
    TCardinalDynArray AutorisationsUtilisateur() const;
    // Every row, in the table's order.
    TCardinalDynArray NumerosAutorisations() const { return TousLesNumeros(); }
    QString GetLibelle(uint32_t AAutorisation) const;
    QString GetCode(uint32_t AAutorisation) const;
    QString GetDescriptif(uint32_t AAutorisation) const;
    // Joined by ", ", blank labels skipped.
    QString GetLibelles(const TCardinalDynArray &ANumeros) const;
};

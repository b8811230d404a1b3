#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Cours.h"
#include "school/cours/OperationCours.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// Only held for the author's reference; the teachers sit above the courses.
class TXiProfesseur;

// The last change made to a course, when, and by whom. One row per course at most: the
// writer changes the row it finds.
struct TypeModificationCours {
    uint32_t Ident;
    uint32_t NumeroCours;
    TypeOperationCours OperationCours;
    double DateModification;
    TypeGenreIndividuAuteur GenreModifiant;
    uint32_t NumeroModifiant; // in the table of GenreModifiant; 0 when unnamed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModificationCours, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCours),
                             TAV_CHAMP(OperationCours), TAV_CHAMP_DATE(DateModification),
                             TAV_CHAMP(GenreModifiant), TAV_CHAMP(NumeroModifiant))

class TXiModificationCours_Base : public TXiClientServeur<TypeModificationCours> {
    TAV_CLASSE_XI(TXiModificationCours_Base, TXiClientServeur_)
public:
    TXiModificationCours_Base(TXiCopieUtilisateur &ACopiesUtilisateurs, TXiCours &ACours,
                              TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    // The course, and the author by genre through the base's association.
    void DeclarerReferencements() override;

protected:
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiCours &FCours;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeModificationCours> *FIndexCours; // unique
    TIndexComparaison<TypeModificationCours> *FIndexModifiant;
};

class TXiModificationCours : public TXiModificationCours_Base {
    TAV_CLASSE_XI(TXiModificationCours, TXiModificationCours_Base)
public:
    using TXiModificationCours_Base::TXiModificationCours_Base;

    // An unknown operation by an unnamed user of the base.
    void ValeursParDefautDe(TypeModificationCours &ARecord) const override;

    // 0 when the course was never modified.
    uint32_t ModificationDuCours(uint32_t ACours) const;
    // In index order.
    TCardinalDynArray ModificationsDuModifiant(uint32_t AModifiant,
                                               TypeGenreIndividuAuteur AGenre) const;
    // (GIA_Utilisateur, 0) for a course never modified.
    TypeIndividuAuteur ModifiantDuCours(uint32_t ACours) const;
    // opcNulle for a course never modified, not the opcInconnue of a new row.
    TypeOperationCours OperationDuCours(uint32_t ACours) const;
    // 0 for a course never modified.
    double DateModificationDuCours(uint32_t ACours) const;
};

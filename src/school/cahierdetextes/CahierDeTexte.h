#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/Cours.h"

#include <QString>
#include <cstdint>

// A homework-book entry: a course in one cycle (week), or, once the course is gone, a
// detachment. Detached means a detachment and no course: an entry with both is not.
struct TypeCahierDeTexte {
    uint32_t Ident;
    uint32_t NumeroCours; // 0 = no course
    int32_t NumeroCycle;  // -1 by default
    bool Publie;
    QString CommentairePrive;
    uint32_t NumeroDetachementCDT; // 0 = not detached
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCahierDeTexte, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCours),
                             TAV_CHAMP(NumeroCycle), TAV_CHAMP(Publie), TAV_CHAMP(CommentairePrive),
                             TAV_CHAMP(NumeroDetachementCDT))

class TXiCahierDeTexte_Base : public TXiClientServeur<TypeCahierDeTexte> {
    TAV_CLASSE_XI(TXiCahierDeTexte_Base, TXiClientServeur_)
public:
    TXiCahierDeTexte_Base(TXiCours &ACours, TXiDetachementCDT &ADetachements);
    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TXiDetachementCDT &FDetachements;
    using TIndex = TIndexComparaison<TypeCahierDeTexte>;
    TIndex *FIndexCoursCycle;
    TIndex *FIndexDetachement;
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
    TAV_CLASSE_XI(TXiCahierDeTexte, TXiCahierDeTexte_Base)
public:
    using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

    void ValeursParDefautDe(TypeCahierDeTexte &ARecord) const override;

    // By cycle.
    TCardinalDynArray NumerosDuCours(uint32_t ACours) const;
    TCardinalDynArray NumerosDuDetachement(uint32_t ADetachement) const;
    // 0 when none, and without searching for 0 or a course that no longer exists (entries
    // may still carry its number).
    uint32_t NumeroDuCoursEtCycle(uint32_t ACours, int32_t ACycle) const;
    // The course's entries whose cycle lies in the weeks, by cycle.
    TypeListeCardinal NumerosDuCoursDansDomaine(uint32_t ACours, const TypeDomaine &ADomaine) const;
    bool CycleDansDomaine(uint32_t AEntree, const TypeDomaine &ADomaine) const;
    // Entries with neither a course nor a detachment, by article number.
    TypeListeCardinal NumerosSansCoursNiDetachement() const;
    bool EstDetache(uint32_t AEntree) const;
    bool EstDetache(uint32_t AEntree, uint32_t &ADetachement) const;
    TypeEnsembleCardinal NumerosDetaches() const;
    uint32_t GetNumeroCours(uint32_t AEntree) const;
    int32_t GetNumeroCycle(uint32_t AEntree) const;
    uint32_t GetNumeroDetachementCDT(uint32_t AEntree) const;
};

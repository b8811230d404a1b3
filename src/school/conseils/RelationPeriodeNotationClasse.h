#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/Coefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>
#include <span>

// What a grading period is for one class: its report-card template, weight and rounding,
// whether marks and appreciations are closed, and the publications. One row per (class,
// period) at most.
struct TypeRelationPeriodeNotationClasse {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroPeriodeNotation; // 0 allowed
    uint32_t NumeroBulletin;
    TypeCoefficient Coefficient;
    TypeArrondi Arrondi;
    TypeArrondi ArrondiMoyClasse;
    bool NoteCloturee;
    TDateTime DateNoteCloture; // 0 = none
    bool AppCloturee;
    TDateTime DateAppCloture; // 0 = none
    bool AppConseilCloturee;
    bool B2ICloture;
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    TDateTime DatePublicationBulletinCompetence;
    bool BulletinPublie;
    bool RelevePublie;
    bool BulletinCompetencePublie;
    TDateTime DateConseilSaisie;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeRelationPeriodeNotationClasse, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
    TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(NumeroBulletin), TAV_CHAMP(Coefficient),
    TAV_CHAMP(Arrondi), TAV_CHAMP(ArrondiMoyClasse), TAV_CHAMP(NoteCloturee),
    TAV_CHAMP_DATE(DateNoteCloture), TAV_CHAMP(AppCloturee), TAV_CHAMP_DATE(DateAppCloture),
    TAV_CHAMP(AppConseilCloturee), TAV_CHAMP(B2ICloture), TAV_CHAMP_DATE(DateClotureVS),
    TAV_CHAMP_DATE(DatePublicationReleve), TAV_CHAMP_DATE(DatePublicationBulletin),
    TAV_CHAMP_DATE(DatePublicationBulletinCompetence), TAV_CHAMP(BulletinPublie),
    TAV_CHAMP(RelevePublie), TAV_CHAMP(BulletinCompetencePublie), TAV_CHAMP_DATE(DateConseilSaisie))

class TXiRelationPeriodeNotationClasse_Base
    : public TXiClientServeur<TypeRelationPeriodeNotationClasse> {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationClasse_Base, TXiClientServeur_)
public:
    TXiRelationPeriodeNotationClasse_Base(TXiBulletin &ABulletins, TXiClasse &AClasses,
                                          TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    TXiBulletin &FBulletins;
    TXiClasse &FClasses;
    TXiPeriodeNotation &FPeriodes;
    using TIndex = TIndexComparaison<TypeRelationPeriodeNotationClasse>;
    TIndex *FIndexClassePeriode; // unique
    TIndex *FIndexPeriodeClasse;
    TIndex *FIndexPeriodeBulletin;
    TIndex *FIndexBulletinPeriode;
    TIndex *FIndexPeriodeBulletinPublie;
    TIndex *FIndexPeriodeRelevePublie;
    TIndex *FIndexPeriodeBulletinCompetencePublie;
};

// The standard periods are those the grading-period table keeps in its six official slots.
class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base)
public:
    using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

    // The standard template of marks (0 when there is none), weight 1, no rounding, report
    // card and transcript published.
    void ValeursParDefautDe(TypeRelationPeriodeNotationClasse &ARecord) const override;

    // 0 when none.
    uint32_t RelationDe(uint32_t AClasse, uint32_t APeriode) const;
    // In index order.
    TCardinalDynArray RelationsDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeLaPeriode(uint32_t APeriode) const;
    TCardinalDynArray RelationsDuBulletin(uint32_t ABulletin) const;

    // The stored flags; false without a row.
    bool GetNoteCloturee(uint32_t APeriode, uint32_t AClasse) const;
    bool GetAppCloturee(uint32_t APeriode, uint32_t AClasse) const;
    bool GetAppConseilCloturee(uint32_t APeriode, uint32_t AClasse) const;

    // Closed in effect: flagged, and either undated or dated more than a full day before now
    // (Maintenant), so a closing takes effect a day after the recorded moment.
    bool NotesCloturees(uint32_t APeriode, uint32_t AClasse) const;
    bool NotesClotureesDeLaRelation(uint32_t ARelation) const;
    bool AppreciationsCloturees(uint32_t APeriode, uint32_t AClasse) const;
    bool AppreciationsClotureesDeLaRelation(uint32_t ARelation) const;
    // True when some (class, period) pair has a row and every such row has its council's
    // appreciations closed.
    bool ToutesAppConseilCloturees(std::span<const uint32_t> APeriodes,
                                   std::span<const uint32_t> AClasses) const;

    // 0 without a row.
    TDateTime DateNoteClotureDe(uint32_t APeriode, uint32_t AClasse) const;
    // 0 for a standard period of another notation kind than the class's, and without a row.
    uint32_t BulletinDe(uint32_t AClasse, uint32_t APeriode) const;
    // The first teachers' appreciation column shown by BulletinDe's template (1 to 3); 0
    // when none or without a template.
    int32_t PremiereAppreciationDuBulletin(uint32_t AClasse, uint32_t APeriode) const;
    // Only for a standard period with a positive date; else 0.
    TDateTime DateConseilSaisieDe(uint32_t AClasse, uint32_t APeriode) const;
    // 1.0 without a row.
    TypeCoefficient CoefficientDe(uint32_t AClasse, uint32_t APeriode) const;
    TypeCoefficient CoefficientDeLaRelation(uint32_t ARelation) const;
    // PasDArrondi without a row.
    TypeArrondi ArrondiDe(uint32_t AClasse, uint32_t APeriode) const;

    TypeEnsembleCardinal PeriodesDuBulletin(uint32_t ABulletin) const;
    // The standard periods of the class's notation kind and the periods outside the standard
    // ones, kept when the class has a row for them; empty for class 0.
    TypeEnsembleCardinal PeriodesDeLaClasse(uint32_t AClasse) const;
    // Those of PeriodesDeLaClasse whose marks are not closed in effect.
    TypeEnsembleCardinal PeriodesNonClotureesDeLaClasse(uint32_t AClasse) const;

private:
    const TypeRelationPeriodeNotationClasse *Ligne(uint32_t AClasse, uint32_t APeriode) const {
        return Get(RelationDe(AClasse, APeriode));
    }
};

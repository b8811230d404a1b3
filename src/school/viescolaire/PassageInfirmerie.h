#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/viescolaire/IssueInterventionInfirmerie.h"
#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include <QString>
#include <cstdint>

// One visit of a pupil to the infirmary.
struct TypePassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    TDateTime HeureDepart;
    TDateTime HeureRetour;
    uint32_t NumeroAccompagnateur; // a pupil; 0 = none
    QString Commentaire;
    bool HorsCours;
    uint32_t NumeroTypeIntervention;  // 0 = none
    uint32_t NumeroIssueIntervention; // 0 = none
    bool CommentaireConfidentiel;
    bool PublicationWeb;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePassageInfirmerie, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP_DATE(HeureDepart), TAV_CHAMP_DATE(HeureRetour),
                             TAV_CHAMP(NumeroAccompagnateur), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(HorsCours), TAV_CHAMP(NumeroTypeIntervention),
                             TAV_CHAMP(NumeroIssueIntervention), TAV_CHAMP(CommentaireConfidentiel),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(Confidentiel))

class TXiPassageInfirmerie_Base : public TXiClientServeur<TypePassageInfirmerie> {
    TAV_CLASSE_XI(TXiPassageInfirmerie_Base, TXiClientServeur_)
public:
    TXiPassageInfirmerie_Base(TXiEleve &AEleves, TXiIssueInterventionInfirmerie &AIssues,
                              TXiTypeInterventionInfirmerie &ATypes);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiIssueInterventionInfirmerie &FIssues;
    TXiTypeInterventionInfirmerie &FTypes;
    TIndexComparaison<TypePassageInfirmerie> *FIndexEleveDepart; // unique
    TIndexComparaison<TypePassageInfirmerie> *FIndexDepart;
    TIndexComparaison<TypePassageInfirmerie> *FIndexConfidentielEleveDepart;
    TIndexComparaison<TypePassageInfirmerie> *FIndexConfidentielDepart;
    TIndexComparaison<TypePassageInfirmerie> *FIndexAccompagnateur;
    TIndexComparaison<TypePassageInfirmerie> *FIndexIssue;
    TIndexComparaison<TypePassageInfirmerie> *FIndexType;
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
    TAV_CLASSE_XI(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)
public:
    using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;

    void ValeursParDefautDe(TypePassageInfirmerie &ARecord) const override;

    // The visit the pupil began exactly then; 0 when none.
    uint32_t PassageDeEleveA(uint32_t AEleve, TDateTime ADepart) const;
    // By start.
    TCardinalDynArray PassagesDeEleve(uint32_t AEleve) const;
    TCardinalDynArray PassagesAccompagnes(uint32_t AEleve) const;
    TCardinalDynArray PassagesDeIssue(uint32_t AIssue) const;
    TCardinalDynArray PassagesDeType(uint32_t AType) const;
    uint32_t EleveDuPassage(uint32_t APassage) const;
    TDateTime HeureDepartDuPassage(uint32_t APassage) const;
    // Started before AFin and back after ADebut, both strict; by start.
    TypeListeCardinal PassagesDeEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // Started on the date's calendar day; by start.
    TCardinalDynArray PassagesDeEleveLeJour(uint32_t AEleve, TDateTime ADate) const;
    // Started on a day before (after) the date's day, or on it with AJourInclus: by
    // increasing (decreasing) start.
    TCardinalDynArray PassagesAvantLe(TDateTime ADate, bool AJourInclus) const;
    TCardinalDynArray PassagesApresLe(TDateTime ADate, bool AJourInclus) const;
    // Started on a day before the day one year before today.
    TCardinalDynArray PassagesDePlusDUnAn() const;
    // The start's day, the start's and the return's times of day; false and zeros when
    // absent.
    bool HorairesDuPassage(uint32_t APassage, TDateTime &AJour, TDateTime &ADepart,
                           TDateTime &ARetour) const;
};

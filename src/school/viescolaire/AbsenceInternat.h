#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

// A boarding pupil's absence from the boarding house, in dates and times rather than grid
// places; one per pupil and start.
struct TypeAbsenceInternat {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    uint32_t NumeroMotif; // never 0
    double DateDebut;
    double DateFin;
    bool Reglee;
    uint32_t NumeroLettreType; // 0: none
    double DateEcheance;       // of the letter
    bool EnvoyerLettre;
    uint32_t NumeroSMSType; // 0: none
    bool EnvoyerSMS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAbsenceInternat, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMotif), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin), TAV_CHAMP(Reglee),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP_DATE(DateEcheance),
                             TAV_CHAMP(EnvoyerLettre), TAV_CHAMP(NumeroSMSType),
                             TAV_CHAMP(EnvoyerSMS))

class TXiAbsenceInternat : public TXiClientServeur<TypeAbsenceInternat> {
    TAV_CLASSE_XI(TXiAbsenceInternat, TXiClientServeur_)
public:
    TXiAbsenceInternat(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                       TXiMotifAbsenceEleve &AMotifs, TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;
    // Cleared, with the reason not yet known as it stands at the call (0 when none).
    void ValeursParDefautDe(TypeAbsenceInternat &ARecord) const override;

    // By end.
    TCardinalDynArray AbsencesDeLEleve(uint32_t AEleve) const;
    TCardinalDynArray AbsencesDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray AbsencesDeMotif(uint32_t AMotif) const;
    TCardinalDynArray AbsencesDeSMSType(uint32_t ASMSType) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    double GetDateDebut(uint32_t ANumero) const;
    double GetDateFin(uint32_t ANumero) const;
    bool GetReglee(uint32_t ANumero) const;

    TypeEnsembleCardinal AbsencesDeLEleveSelonReglee(uint32_t AEleve, bool AReglee) const;
    // The pupil's absences meeting [ADebut, AFin] (date-times, both included), by start.
    TCardinalDynArray AbsencesDeLEleveEntreDates(uint32_t AEleve, double ADebut, double AFin) const;
    // The first of them at that instant; 0 when none.
    uint32_t AbsenceDeLEleveALaDate(uint32_t AEleve, double ADate) const;
    TypeEnsembleCardinal AbsencesEntreDates(double ADebut, double AFin) const;
    // Begun at the latest on the last millisecond of the day one year and one day before
    // today.
    TypeEnsembleCardinal AbsencesDePlusDUnAn() const;
    // At most one: the earliest absence, when its start's day is before ADate's day (or on
    // it, with AJourInclus).
    TCardinalDynArray PremiereAbsenceAvantDate(double ADate, bool AJourInclus) const;

private:
    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiMotifAbsenceEleve &FMotifs;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeAbsenceInternat> *FIndexEleveDebut; // unique
    TIndexComparaison<TypeAbsenceInternat> *FIndexEleveFin;
    TIndexComparaison<TypeAbsenceInternat> *FIndexDebut;
    TIndexComparaison<TypeAbsenceInternat> *FIndexLettreType;
    TIndexComparaison<TypeAbsenceInternat> *FIndexMotif;
    TIndexComparaison<TypeAbsenceInternat> *FIndexSMSType;
};

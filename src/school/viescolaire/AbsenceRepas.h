#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreAbsenceRepas.h"

#include <cstdint>

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

// The meals a pupil misses, or is expected to miss, on one day: one row holds both meals.
struct TypeAbsenceRepas {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    double DateRepas;     // the day
    TypeGenreAbsenceRepas GenreAbsenceRepas;
    bool Reglee;
    uint32_t NumeroLettreType; // 0: none
    double DateEcheance;
    bool EnvoyerLettre;
    uint32_t NumeroSMSType; // 0: none
    bool EnvoyerSMS;
    uint32_t NumeroMotif; // never 0
    TypeSaisieManuellePrevionnel SaisieManuellePrev;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAbsenceRepas, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP_DATE(DateRepas), TAV_CHAMP(GenreAbsenceRepas),
                             TAV_CHAMP(Reglee), TAV_CHAMP(NumeroLettreType),
                             TAV_CHAMP_DATE(DateEcheance), TAV_CHAMP(EnvoyerLettre),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(EnvoyerSMS),
                             TAV_CHAMP(NumeroMotif), TAV_CHAMP(SaisieManuellePrev))

class TXiAbsenceRepas : public TXiClientServeur<TypeAbsenceRepas> {
    TAV_CLASSE_XI(TXiAbsenceRepas, TXiClientServeur_)
public:
    TXiAbsenceRepas(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMotifAbsenceEleve &AMotifs,
                    TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;
    // Cleared, with the reason not yet known as it stands at the call (0 when none).
    void ValeursParDefautDe(TypeAbsenceRepas &ARecord) const override;

    // The row whose stored day equals ADate as given (a time of day finds nothing); 0 when
    // none.
    uint32_t AbsenceRepasDeLEleveALaDate(uint32_t AEleve, double ADate) const;
    // By day.
    TCardinalDynArray AbsencesRepasDeLEleve(uint32_t AEleve) const;
    TCardinalDynArray AbsencesRepasDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray AbsencesRepasDeMotif(uint32_t AMotif) const;
    TCardinalDynArray AbsencesRepasDeSMSType(uint32_t ASMSType) const;
    double GetDateRepas(uint32_t ANumero) const;
    bool GetReglee(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    TypeGenreAbsenceRepas GetGenreAbsenceRepas(uint32_t ANumero) const;

    bool EstRepasPrevu(uint32_t ANumero, TypeGenreRepasEleve ARepas) const;
    bool EstMidiPrevu(uint32_t ANumero) const { return EstRepasPrevu(ANumero, RepasMidi); }
    bool EstSoirPrevu(uint32_t ANumero) const { return EstRepasPrevu(ANumero, RepasSoir); }
    bool EstMidiValide(uint32_t ANumero) const;
    bool EstSoirValide(uint32_t ANumero) const;
    // Validated at either meal.
    static bool AUnRepasValide(const TypeAbsenceRepas &ARecord);
    bool EstValidee(uint32_t ANumero) const;
    // The pupil's row of ADate's whole day holds EAR_Prevue at the meal.
    bool EstAbsenceRepasPrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas, double ADate) const;

    // The pupil's rows from ADebut to AFin (stored days compared as they are), those
    // validated at a meal only when asked.
    TypeEnsembleCardinal AbsencesRepasDeLEleveEntre(uint32_t AEleve, double ADebut, double AFin,
                                                    bool AValideesSeulement) const;
    // The pupil's rows from ADate on, by day, expected at a meal.
    TCardinalDynArray AbsencesRepasPrevuesDeLEleveDepuis(uint32_t AEleve, double ADate) const;
    TCardinalDynArray AbsencesRepasPrevuesDeLEleveDepuisPourRepas(uint32_t AEleve,
                                                                  TypeGenreRepasEleve ARepas,
                                                                  double ADate) const;
    // Rows sharing a state with AEtats at a meal, whose day is before ADate's (on or before
    // with AInclus), by day; the walk stops at the first later day.
    TCardinalDynArray AbsencesRepasAvant(double ADate, bool AInclus,
                                         const TypeSetEtatAbsenceRepas &AEtats) const;
    // The same after ADate's day, latest first.
    TCardinalDynArray AbsencesRepasApres(double ADate, bool AInclus,
                                         const TypeSetEtatAbsenceRepas &AEtats) const;
    // Before yesterday, in any state.
    TCardinalDynArray AbsencesRepasAnterieuresAHier() const;
    TypeEnsembleCardinal AbsencesRepasDeLEleveReglees(uint32_t AEleve, bool AReglee) const;
    // The pupil's row of ADate (as AbsenceRepasDeLEleveALaDate) whatever its states when
    // AEtats is empty; else when the meal holds every state of AEtats (ATous) or one of them.
    uint32_t AbsenceRepasAvecEtats(uint32_t AEleve, double ADate, TypeGenreRepasEleve ARepas,
                                   const TypeSetEtatAbsenceRepas &AEtats, bool ATous) const;

private:
    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiMotifAbsenceEleve &FMotifs;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeAbsenceRepas> *FIndexEleveDate; // unique
    TIndexComparaison<TypeAbsenceRepas> *FIndexDate;
    TIndexComparaison<TypeAbsenceRepas> *FIndexLettreType;
    TIndexComparaison<TypeAbsenceRepas> *FIndexMotif;
    TIndexComparaison<TypeAbsenceRepas> *FIndexSMSType;
};

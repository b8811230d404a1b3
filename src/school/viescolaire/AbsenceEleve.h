#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/ModeCalculDJBulletin.h"
#include "school/viescolaire/PlagesIndexees.h"

#include <QString>
#include <cstdint>
#include <functional>

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

// A pupil's absence over the year places PlaceDebut to PlaceFin, both included; a last place
// of $FFFFFFFF while the pupil has not come back.
struct TypeAbsenceEleve {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t NumeroEleve;         // never 0
    uint32_t NumeroMotif;         // never 0
    int32_t DemiJourneesBulletin; // -1: not given
    TypeModeCalculDJBulletin ModeCalculDJBulletin;
    bool CauseSante;
    bool MotifRecevable;
    bool HorsEtablissement;
    bool Reglee;
    bool VuDirIzirorar;                  // seen by the school-life office
    uint32_t NumeroLettreType;           // for the family; 0: none
    uint32_t NumeroLettreTypeEntreprise; // for an apprentice's company; 0: none
    double DateEcheance;                 // for the justification
    bool EnvoyerLettre;
    bool EnvoyerLettreEntreprise;
    uint32_t NumeroSMSType; // 0: none
    bool EnvoyerSMS;
    TypeGenreIndividuAuteur GenreIndividu; // who entered it
    uint32_t NumeroIndividu;               // 0: none
    TypeGenreSignalementAbsence StatutSignalement;
    double DTSignalementFamille;
    double DTSignalementAcademie;
    QString Justification;
    uint32_t NumeroMotifParent;       // the parents' reason; never 0
    uint32_t NumeroSMSTypeEntreprise; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAbsenceEleve, TAV_CHAMP(Ident), TAV_CHAMP(PlaceDebut),
                             TAV_CHAMP(PlaceFin), TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroMotif),
                             TAV_CHAMP(DemiJourneesBulletin), TAV_CHAMP(ModeCalculDJBulletin),
                             TAV_CHAMP(CauseSante), TAV_CHAMP(MotifRecevable),
                             TAV_CHAMP(HorsEtablissement), TAV_CHAMP(Reglee),
                             TAV_CHAMP(VuDirIzirorar), TAV_CHAMP(NumeroLettreType),
                             TAV_CHAMP(NumeroLettreTypeEntreprise), TAV_CHAMP_DATE(DateEcheance),
                             TAV_CHAMP(EnvoyerLettre), TAV_CHAMP(EnvoyerLettreEntreprise),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(EnvoyerSMS),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(StatutSignalement), TAV_CHAMP_DATE(DTSignalementFamille),
                             TAV_CHAMP_DATE(DTSignalementAcademie), TAV_CHAMP(Justification),
                             TAV_CHAMP(NumeroMotifParent), TAV_CHAMP(NumeroSMSTypeEntreprise))

class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve> {
    TAV_CLASSE_XI(TXiAbsenceEleve_Base, TXiClientServeur_)
public:
    TXiAbsenceEleve_Base(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                         TXiMotifAbsenceEleve &AMotifs, TXiPersonnel &APersonnels,
                         TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiMotifAbsenceEleve &FMotifs;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeAbsenceEleve> *FIndexReglee;
    TIndexComparaison<TypeAbsenceEleve> *FIndexSignalement;
    TIndexComparaison<TypeAbsenceEleve> *FIndexVuDirIzirorar;
    TIndexComparaison<TypeAbsenceEleve> *FIndexElevePlaceDebut; // unique
    TIndexComparaison<TypeAbsenceEleve> *FIndexPlaceFin;
    TIndexComparaison<TypeAbsenceEleve> *FIndexPlaceDebut;
    TIndexComparaison<TypeAbsenceEleve> *FIndexPlaceEleveRecevable;
    TIndexComparaison<TypeAbsenceEleve> *FIndexLettreType;
    TIndexComparaison<TypeAbsenceEleve> *FIndexLettreTypeEntreprise;
    TIndexComparaison<TypeAbsenceEleve> *FIndexMotif;
    TIndexComparaison<TypeAbsenceEleve> *FIndexMotifParent;
    TIndexComparaison<TypeAbsenceEleve> *FIndexIndividu;
    TIndexComparaison<TypeAbsenceEleve> *FIndexSMSType;
    TIndexComparaison<TypeAbsenceEleve> *FIndexSMSTypeEntreprise;
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
    TAV_CLASSE_XI(TXiAbsenceEleve, TXiAbsenceEleve_Base)
public:
    TXiAbsenceEleve(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMotifAbsenceEleve &AMotifs,
                    TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes);

    // Out of the school, the reason not yet known for both reasons, no half-days given.
    void ValeursParDefautDe(TypeAbsenceEleve &ARecord) const override;

    uint32_t GetPlaceDebut(uint32_t ANumero) const;
    uint32_t GetPlaceFin(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    uint32_t GetNumeroMotif(uint32_t ANumero) const;
    bool EstReglee(uint32_t ANumero) const;
    // Personnalise for a missing absence.
    TypeModeCalculDJBulletin GetModeCalculDJBulletin(uint32_t ANumero) const;
    static bool EstAbsenceOuverte(const TypeAbsenceEleve &ARecord);
    bool EstAbsenceOuverte(uint32_t ANumero) const;
    // The absence's reason is not counted on the report card.
    bool MotifNonComptabiliseBulletin(uint32_t ANumero) const;
    // In order of first place.
    TCardinalDynArray AbsencesDeEleve(uint32_t AEleve) const;
    TCardinalDynArray AbsencesAvecNumeroLettreType(uint32_t ALettreType) const;
    TCardinalDynArray AbsencesAvecNumeroLettreTypeEntreprise(uint32_t ALettreType) const;
    TCardinalDynArray AbsencesAvecNumeroMotif(uint32_t AMotif) const;
    TCardinalDynArray AbsencesAvecNumeroSMSType(uint32_t ASMSType) const;
    TCardinalDynArray AbsencesAvecNumeroSMSTypeEntreprise(uint32_t ASMSType) const;
    TCardinalDynArray AbsencesDeIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray AbsencesSelonReglee(bool AReglee) const;
    TypeEnsembleCardinal AbsencesDeEleveSelonReglee(uint32_t AEleve, bool AReglee) const;
    // Every absence sharing a place with the span, in order of first place; an open absence
    // meets every span ending at or after its start.
    TypeListeCardinal AbsencesChevauchant(uint32_t APlaceDebut, uint32_t APlaceFin) const;
    TypeListeCardinal AbsencesDeElevesChevauchant(const TypeEnsembleCardinal &AEleves,
                                                  uint32_t APlaceDebut, uint32_t APlaceFin) const;
    TypeListeCardinal AbsencesDeEleveChevauchant(uint32_t AEleve, uint32_t APlaceDebut,
                                                 uint32_t APlaceFin) const;
    int32_t NombreAbsencesDeEleveChevauchant(uint32_t AEleve, uint32_t APlaceDebut,
                                             uint32_t APlaceFin) const;
    bool EstAbsentSurPlace(uint32_t AEleve, uint32_t APlace) const;
    bool EstAbsentSurPlages(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // Changes whenever the order of AbsencesDeEleve may have changed (a creation, a deletion, a
    // new pupil or first place); a change of last place alone leaves it.
    uint32_t VersionOrdreAbsencesDeEleve() const;
    // The pupil's absence of the greatest first place; 0 when none.
    uint32_t DerniereAbsenceDeEleve(uint32_t AEleve) const;
    // The first open absence in order of first place; 0 when none.
    uint32_t AbsenceOuverteDeEleve(uint32_t AEleve) const;
    // The absences whose reason is counted on the report card, of one of the modes.
    TypeEnsembleCardinal AbsencesSelonModeCalculDJ(const TypeModesCalculDJBulletin &AModes) const;

private:
    // The absences sharing a place with the span that AGarder keeps, in order of first place.
    TypeListeCardinal
    Chevauchant(uint32_t APlaceDebut, uint32_t APlaceFin,
                const std::function<bool(const TypeAbsenceEleve &)> &AGarder) const;

    TPlagesIndexees<TypeAbsenceEleve> FPlages;
};

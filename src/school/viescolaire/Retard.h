#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiLettreType;
class TXiMotifRetard;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiSMSType;

// A pupil late at the year place Place.
struct TypeRetard {
    uint32_t Ident;
    uint32_t Place;
    uint32_t NumeroEleve; // never 0
    uint32_t NumeroMotif; // the school's reason; never 0
    bool Regle;
    uint32_t NumeroLettreType; // for the family; 0: none
    bool EnvoyerLettre;
    uint32_t NumeroLettreTypeEntreprise; // for an apprentice's company; 0: none
    bool EnvoyerLettreEntreprise;
    double DateEcheance;
    uint32_t NumeroSMSType; // 0: none
    bool EnvoyerSMS;
    uint32_t Duree;
    TypeGenreIndividuAuteur GenreIndividu; // who recorded it
    uint32_t NumeroIndividu;               // 0: none
    QString Justification;
    uint32_t NumeroPunition;    // the punishment it led to; 0: none
    uint32_t NumeroMotifParent; // the parents' reason; never 0
    bool MotifRecevable;
    uint32_t NumeroSMSTypeEntreprise; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRetard, TAV_CHAMP(Ident), TAV_CHAMP(Place), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMotif), TAV_CHAMP(Regle), TAV_CHAMP(NumeroLettreType),
                             TAV_CHAMP(EnvoyerLettre), TAV_CHAMP(NumeroLettreTypeEntreprise),
                             TAV_CHAMP(EnvoyerLettreEntreprise), TAV_CHAMP_DATE(DateEcheance),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(EnvoyerSMS), TAV_CHAMP(Duree),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Justification), TAV_CHAMP(NumeroPunition),
                             TAV_CHAMP(NumeroMotifParent), TAV_CHAMP(MotifRecevable),
                             TAV_CHAMP(NumeroSMSTypeEntreprise))

class TXiRetard : public TXiClientServeur<TypeRetard> {
    TAV_CLASSE_XI(TXiRetard, TXiClientServeur_)
public:
    // The staff and teachers are only kept: the author is referenced by genre.
    TXiRetard(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMotifRetard &AMotifs,
              TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiPunition &APunitions,
              TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;
    // Both reasons the one not yet known.
    void ValeursParDefautDe(TypeRetard &ARecord) const override;

    // 0 when none.
    uint32_t NumeroRetardDEleveALaPlace(uint32_t AEleve, uint32_t APlace) const;
    // In place order.
    TCardinalDynArray RetardsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RetardsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray RetardsDeLettreTypeEntreprise(uint32_t ALettreType) const;
    TCardinalDynArray RetardsDeMotif(uint32_t AMotif) const;
    TCardinalDynArray RetardsDePunition(uint32_t APunition) const;
    TCardinalDynArray RetardsDeSMSType(uint32_t ASMSType) const;
    TCardinalDynArray RetardsDeSMSTypeEntreprise(uint32_t ASMSType) const;
    TCardinalDynArray RetardsDAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    uint32_t GetPlace(uint32_t ANumero) const;
    uint32_t GetDuree(uint32_t ANumero) const;
    uint32_t GetNumeroMotif(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    bool GetRegle(uint32_t ANumero) const;
    // The reason retained is not counted on report cards.
    bool EstNonComptabiliseBulletin(uint32_t ANumero) const;
    // By increasing number.
    TCardinalDynArray RetardsDEleveSelonRegle(uint32_t AEleve, bool ARegle) const;
    // Between the two places, both included, in place order; without the rows not counted on
    // report cards when ASansNonComptabilises.
    TCardinalDynArray RetardsDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                             uint32_t APlaceFin, bool ASansNonComptabilises) const;
    TCardinalDynArray RetardsSurPlaces(uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // The pupil's latest; 0 when none.
    uint32_t DernierRetardDEleve(uint32_t AEleve) const;
    uint32_t PlaceDernierRetardDEleve(uint32_t AEleve) const;
    // Each pupil's lateness at the place, once each, in the pupils' order.
    TCardinalDynArray RetardsDElevesALaPlace(const TCardinalDynArray &AEleves,
                                             uint32_t APlace) const;
    // Whether the pupils agree at the place: all late with the same reason (AMotif that
    // reason) or none late (AMotif 0). False for no pupil.
    bool MotifCommunALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                             uint32_t &AMotif) const;
    // The same with the duration.
    bool DureeCommuneALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                              uint32_t &ADuree) const;

private:
    bool ValeurCommuneALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                               uint32_t TypeRetard::*AChamp, uint32_t &AValeur) const;

    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiMotifRetard &FMotifs;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiPunition &FPunitions;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeRetard> *FIndexElevePlace; // unique
    TIndexComparaison<TypeRetard> *FIndexPlace;
    TIndexComparaison<TypeRetard> *FIndexRecevablePlace;
    TIndexComparaison<TypeRetard> *FIndexReglePlace;
    TIndexComparaison<TypeRetard> *FIndexRecevableRegle;
    TIndexComparaison<TypeRetard> *FIndexLettreType;
    TIndexComparaison<TypeRetard> *FIndexLettreTypeEntreprise;
    TIndexComparaison<TypeRetard> *FIndexMotif;
    TIndexComparaison<TypeRetard> *FIndexMotifParent;
    TIndexComparaison<TypeRetard> *FIndexIndividu;
    TIndexComparaison<TypeRetard> *FIndexPunition;
    TIndexComparaison<TypeRetard> *FIndexSMSType;
    TIndexComparaison<TypeRetard> *FIndexSMSTypeEntreprise;
};

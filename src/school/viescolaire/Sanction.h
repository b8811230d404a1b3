#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/GenreSanction.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiLettreType;
class TXiNatureSanction;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;
class TXiStructureAccueil;

// A sanction of a pupil: its kind, who asked for it and when, its suspension.
struct TypeSanction {
    uint32_t Ident;
    double DateDemande;
    TypeGenreIndividuAuteur GenreIndividu; // who asked for it
    uint32_t NumeroIndividu;               // 0: none
    double DateEffective;
    uint32_t NumeroNatureSanction; // never 0
    uint32_t NumeroEleve;          // 0 allowed
    uint32_t NumeroPersonnel;      // in charge; 0: none
    QString Commentaire;
    float NombreDeJours;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    double DateDeFinDeSursis; // last day of the suspension period
    QString Circonstances;
    uint32_t NumeroStructureAccueil; // 0: none
    bool PublicationWeb;
    uint32_t PlaceDebutMesureConservatoire; // year place
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSanction, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP_DATE(DateEffective), TAV_CHAMP(NumeroNatureSanction),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroPersonnel),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NombreDeJours),
                             TAV_CHAMP(DemiJourneeDebut), TAV_CHAMP(NumeroLettreType),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(LettreEnvoyee),
                             TAV_CHAMP(SMSEnvoye), TAV_CHAMP(MessageEnvoye), TAV_CHAMP(Sursis),
                             TAV_CHAMP(DureeSursis), TAV_CHAMP_DATE(DateDeFinDeSursis),
                             TAV_CHAMP(Circonstances), TAV_CHAMP(NumeroStructureAccueil),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(PlaceDebutMesureConservatoire))

class TXiSanction : public TXiClientServeur<TypeSanction> {
    TAV_CLASSE_XI(TXiSanction, TXiClientServeur_)
public:
    // The teachers are only kept: the author is referenced by genre.
    TXiSanction(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiNatureSanction &ANatures,
                TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes,
                TXiStructureAccueil &AStructures);
    void DeclarerReferencements() override;
    // Asked today (the date at the call), without suspension.
    void ValeursParDefautDe(TypeSanction &ARecord) const override;

    // By kind.
    TCardinalDynArray SanctionsDEleve(uint32_t AEleve) const;
    TCardinalDynArray SanctionsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray SanctionsDeNature(uint32_t ANature) const;
    TCardinalDynArray SanctionsDePersonnel(uint32_t APersonnel) const;
    TCardinalDynArray SanctionsDeSMSType(uint32_t ASMSType) const;
    TCardinalDynArray SanctionsDeStructureAccueil(uint32_t AStructure) const;
    TCardinalDynArray SanctionsDAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    // Its kind's genre; GS_Autre_Sanction when missing.
    TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
    bool EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const;
    bool EstMesureConservatoire(uint32_t ANumero) const;
    bool EstExclusion(uint32_t ANumero, bool AAvecDefinitive) const;
    double GetDateDemande(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    uint32_t GetNumeroNatureSanction(uint32_t ANumero) const;
    // Asked from ADebut to the last instant of AFin's day, in date order.
    TCardinalDynArray SanctionsDEleveEntreDates(uint32_t AEleve, double ADebut, double AFin) const;
    // The same for every pupil, by increasing number.
    TCardinalDynArray SanctionsEntreDates(double ADebut, double AFin) const;
    // Asked up to the day before today's date one year earlier.
    TCardinalDynArray SanctionsDePlusDUnAn() const;
    // Asked within the last year and still suspended today, by increasing number.
    TCardinalDynArray SanctionsAvecSursisEnCours() const;
    TCardinalDynArray SanctionsDEleveAvecSursisEnCours(uint32_t AEleve) const;
    TCardinalDynArray SanctionsDEleveDeGenre(uint32_t AEleve, TypeGenreSanction AGenre) const;

private:
    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiNatureSanction &FNatures;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSMSType &FSMSTypes;
    TXiStructureAccueil &FStructures;
    TIndexComparaison<TypeSanction> *FIndexEleveDate;
    TIndexComparaison<TypeSanction> *FIndexEleveDateEffective;
    TIndexComparaison<TypeSanction> *FIndexEleveNature;
    TIndexComparaison<TypeSanction> *FIndexDate;
    TIndexComparaison<TypeSanction> *FIndexLettreType;
    TIndexComparaison<TypeSanction> *FIndexNature;
    TIndexComparaison<TypeSanction> *FIndexIndividu;
    TIndexComparaison<TypeSanction> *FIndexPersonnel;
    TIndexComparaison<TypeSanction> *FIndexSMSType;
    TIndexComparaison<TypeSanction> *FIndexStructure;
};

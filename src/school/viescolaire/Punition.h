#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenrePunition.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiLettreType;
class TXiMatiere;
class TXiNaturePunition;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

// A punishment given to a pupil: who asked for it, when, why, what the family was sent.
struct TypePunition {
    uint32_t Ident;
    uint32_t NumeroEleve;          // 0 allowed by the reference
    uint32_t NumeroNaturePunition; // never 0
    double DateDemande;            // the day, no time
    uint32_t PlaceDemandee;        // year place of the lesson it was asked in
    bool HorsCours;
    uint32_t NumeroPersonnelDemandeur;  // 0: none
    uint32_t NumeroProfesseurDemandeur; // 0: none
    uint32_t NumeroEleveAccompagnateur; // 0: none
    QString Circonstance;
    QString CommentaireDemande;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    uint32_t NumeroMatiere; // the lesson's subject; 0: none
    uint32_t DureePunition;
    bool RetenueMultiple; // over several sessions
    bool PublicationWeb;
    double DTVisuWeb; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypePunition, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroNaturePunition),
    TAV_CHAMP_DATE(DateDemande), TAV_CHAMP(PlaceDemandee), TAV_CHAMP(HorsCours),
    TAV_CHAMP(NumeroPersonnelDemandeur), TAV_CHAMP(NumeroProfesseurDemandeur),
    TAV_CHAMP(NumeroEleveAccompagnateur), TAV_CHAMP(Circonstance), TAV_CHAMP(CommentaireDemande),
    TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSType), TAV_CHAMP(LettreEnvoyee),
    TAV_CHAMP(SMSEnvoye), TAV_CHAMP(MessageEnvoye), TAV_CHAMP(NumeroMatiere),
    TAV_CHAMP(DureePunition), TAV_CHAMP(RetenueMultiple), TAV_CHAMP(PublicationWeb),
    TAV_CHAMP_DATE(DTVisuWeb))

class TXiPunition : public TXiClientServeur<TypePunition> {
    TAV_CLASSE_XI(TXiPunition, TXiClientServeur_)
public:
    TXiPunition(TXiEleve &AEleves, TXiLettreType &ALettresTypes, TXiMatiere &AMatieres,
                TXiNaturePunition &ANatures, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;

    // By place, then kind.
    TCardinalDynArray PunitionsDEleve(uint32_t AEleve) const;
    TCardinalDynArray PunitionsDAccompagnateur(uint32_t AEleve) const;
    TCardinalDynArray PunitionsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray PunitionsDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray PunitionsDePersonnelDemandeur(uint32_t APersonnel) const;
    TCardinalDynArray PunitionsDeProfesseurDemandeur(uint32_t AProfesseur) const;
    TCardinalDynArray PunitionsDeSMSType(uint32_t ASMSType) const;
    // By date.
    TCardinalDynArray PunitionsDeNature(uint32_t ANature) const;
    // GP_Autre when the kind is missing.
    TypeGenrePunition GenrePunitionDeRecord(const TypePunition &ARecord) const;
    // GP_Autre when the punishment is missing.
    TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
    bool EstExclusionCours(uint32_t ANumero) const;
    bool GetRetenueMultiple(uint32_t ANumero) const;
    bool EstNatureProgrammable(uint32_t ANumero) const;
    // A detention, community work or other genre whose kind is scheduled on the grid.
    bool EstProgrammable(uint32_t ANumero) const;
    bool EstRetenueOuTIGProgrammable(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    double GetDateDemande(uint32_t ANumero) const;
    // Asked between the two dates, both included, in date order.
    TCardinalDynArray PunitionsDEleveEntreDates(uint32_t AEleve, double ADebut, double AFin) const;
    int32_t NombrePunitionsDEleveEntreDates(uint32_t AEleve, double ADebut, double AFin) const;
    // By increasing number.
    TCardinalDynArray PunitionsEntreDates(double ADebut, double AFin) const;
    // Asked up to the end of the day before today's date one year earlier.
    TCardinalDynArray PunitionsDePlusDUnAn() const;
    // The pupil's exclusions from a lesson asked on that day.
    TCardinalDynArray ExclusionsCoursDEleveALaDate(uint32_t AEleve, double ADate) const;
    // The pupil's exclusions from a lesson asked in a lesson between the two places, in date
    // order.
    TCardinalDynArray ExclusionsCoursDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                                     uint32_t APlaceFin) const;

private:
    TXiEleve &FEleves;
    TXiLettreType &FLettresTypes;
    TXiMatiere &FMatieres;
    TXiNaturePunition &FNatures;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypePunition> *FIndexEleveDate;
    TIndexComparaison<TypePunition> *FIndexNatureDate;
    TIndexComparaison<TypePunition> *FIndexEleveNatureDate;
    TIndexComparaison<TypePunition> *FIndexElevePlaceNature;
    TIndexComparaison<TypePunition> *FIndexDate;
    TIndexComparaison<TypePunition> *FIndexAccompagnateur;
    TIndexComparaison<TypePunition> *FIndexLettreType;
    TIndexComparaison<TypePunition> *FIndexMatiere;
    TIndexComparaison<TypePunition> *FIndexPersonnel;
    TIndexComparaison<TypePunition> *FIndexProfesseur;
    TIndexComparaison<TypePunition> *FIndexSMSType;
};

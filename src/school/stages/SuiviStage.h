#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/MaitreDeStage.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/Stage.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/SMSType.h"

#include <QString>
#include <cstdint>

// What was done about an internship (a letter, a call, a visit), when, where and by whom.
// The letter template that older programs wrote as "every template": it names no row and is
// kept as it is.
inline constexpr uint32_t KLettreTypeSuiviStageTous = 4294967295u;

struct TypeSuiviStage {
    uint32_t Ident;
    uint32_t NumeroStage;        // never 0
    uint32_t NumeroObjetDossier; // never 0
    TDateTime Date;
    uint32_t NumeroLieuDossier; // 0: none
    QString Commentaire;
    uint32_t NumeroLettreType;        // 0: none; or KLettreTypeSuiviStageTous
    uint32_t NumeroSMSTypeEntreprise; // 0: none
    uint32_t NumeroMaitreDeStage;     // 0: none
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // the author, in the table of GenreIndividu; 0: none
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSuiviStage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroStage),
                             TAV_CHAMP(NumeroObjetDossier), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(NumeroLieuDossier), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSTypeEntreprise),
                             TAV_CHAMP(NumeroMaitreDeStage), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(PublicationWeb))

class TXiSuiviStage_Base : public TXiClientServeur<TypeSuiviStage> {
    TAV_CLASSE_XI(TXiSuiviStage_Base, TXiClientServeur_)
public:
    // The staff and teachers are reached through the authors' genre association.
    TXiSuiviStage_Base(TXiLettreType &ALettresTypes, TXiLieuDossier &ALieux,
                       TXiMaitreDeStage &AMaitresDeStage, TXiObjetDossier &AObjets,
                       TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                       TXiSMSType &ASMSTypes, TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    TXiLettreType &FLettresTypes;
    TXiLieuDossier &FLieux;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiObjetDossier &FObjets;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSMSType &FSMSTypes;
    TXiStage &FStages;
    using TIndex = TIndexComparaison<TypeSuiviStage>;
    TIndex *FIndexStageDate, *FIndexStageObjetDate, *FIndexLettreType, *FIndexLieu,
        *FIndexMaitreDeStage, *FIndexObjet, *FIndexIndividu, *FIndexSMSType;
};

class TXiSuiviStage : public TXiSuiviStage_Base {
    TAV_CLASSE_XI(TXiSuiviStage, TXiSuiviStage_Base)
public:
    using TXiSuiviStage_Base::TXiSuiviStage_Base;

    // Shown on the web space.
    void ValeursParDefautDe(TypeSuiviStage &ARecord) const override;

    // By object, then the latest first.
    TCardinalDynArray SuivisDeStage(uint32_t AStage) const;
    TCardinalDynArray SuivisDeLettreType(uint32_t ANumero) const;
    TCardinalDynArray SuivisDeLieuDossier(uint32_t ANumero) const;
    TCardinalDynArray SuivisDeObjetDossier(uint32_t ANumero) const;
    TCardinalDynArray SuivisDeSMSTypeEntreprise(uint32_t ANumero) const;
    TCardinalDynArray SuivisDeIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    uint32_t GetNumeroStage(uint32_t ANumero) const;
    uint32_t GetNumeroObjetDossier(uint32_t ANumero) const;
    TDateTime GetDate(uint32_t ANumero) const;
};

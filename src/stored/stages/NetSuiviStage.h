#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/SuiviStage.h"

#include <QString>

#include <cstdint>

// "SUIVISTAGE": a follow-up of an internship (the internship and the folder object required),
// its author a member of staff, a teacher or an internship tutor through the table of its
// genre; the administration names nobody.
struct TypeNetSuiviStage {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentObjetDossier;
    TDateTime Date;
    uint32_t IdentLieuDossier;
    QString Commentaire;
    uint32_t IdentLettreType;
    uint32_t IdentSMSTypeEntreprise;
    uint32_t IdentMaitreDeStage;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSuiviStage, TAV_CHAMP(Ident), TAV_CHAMP(IdentStage),
                             TAV_CHAMP(IdentObjetDossier), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(IdentLieuDossier), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSTypeEntreprise),
                             TAV_CHAMP(IdentMaitreDeStage), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(PublicationWeb))

class TNetSuiviStage : public TNetViVurType<TypeSuiviStage, TypeNetSuiviStage> {
    TAV_CLASSE(TNetSuiviStage, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    static const TReferenceVuz<TypeSuiviStage, TypeNetSuiviStage> References[5];
    static const TReferenceGenreVuz<TypeSuiviStage, TypeNetSuiviStage> Genres[1];

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSuiviStage &ANet,
                            TypeSuiviStage &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSuiviStage &AArticle,
                          TypeNetSuiviStage &ANet, uint8_t AOption, uint32_t AVersion) override;
};

// Stored from 20 in Dizudo and timetable bases, 10 in school-management ones, always in the
// others.
struct TInstanciateurSuiviStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/PassageInfirmerie.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "PASSAGEINFIRMERIE": the pupil required; the pupil accompanying, the kind and the outcome of
// the intervention optional. The symptom and the act are no longer kept here: read and
// dropped, written as 0.
struct TypeNetPassageInfirmerie {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime HeureDepart;
    TDateTime HeureRetour;
    uint32_t IdentAccompagnateur;
    QString Commentaire;
    bool HorsCours;
    uint32_t IdentSymptomeMedical;
    uint32_t IdentActeMedical;
    bool CommentaireConfidentiel;
    bool PublicationWeb;
    uint32_t IdentTypeInterventionInfirmerie;
    uint32_t IdentIssueInterventionInfirmerie;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPassageInfirmerie, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(HeureDepart), TAV_CHAMP(HeureRetour),
                             TAV_CHAMP(IdentAccompagnateur), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(HorsCours), TAV_CHAMP(IdentSymptomeMedical),
                             TAV_CHAMP(IdentActeMedical), TAV_CHAMP(CommentaireConfidentiel),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(IdentTypeInterventionInfirmerie),
                             TAV_CHAMP(IdentIssueInterventionInfirmerie), TAV_CHAMP(Confidentiel))

class TNetPassageInfirmerie
    : public TNetViVurType<TypePassageInfirmerie, TypeNetPassageInfirmerie> {
    TAV_CLASSE(TNetPassageInfirmerie, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPassageInfirmerie &ANet,
                            TypePassageInfirmerie &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePassageInfirmerie &AArticle,
                          TypeNetPassageInfirmerie &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or timetable base, from 10 in a Dorvane base, always in the
// others.
struct TInstanciateurPassageInfirmerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/NetViVur.h"

#include "school/horaires/SequenceHoraire.h"

#include <QString>

#include <cstdint>

// "SEQUENCEHORAIRE": one layout, every field copied (the sequence is a plain number).
struct TypeNetSequenceHoraire {
    uint32_t Ident;
    uint32_t Sequence;
    QString Code;
    bool AffichageEcran;
    bool AffichageImpression;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSequenceHoraire, TAV_CHAMP(Ident), TAV_CHAMP(Sequence),
                             TAV_CHAMP(Code), TAV_CHAMP(AffichageEcran),
                             TAV_CHAMP(AffichageImpression))

class TNetSequenceHoraire : public TNetViVurType<TypeSequenceHoraire, TypeNetSequenceHoraire> {
    TAV_CLASSE(TNetSequenceHoraire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSequenceHoraire &ANet,
                            TypeSequenceHoraire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSequenceHoraire &AArticle,
                          TypeNetSequenceHoraire &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// A base without time sequences gets the default ones through the time-sequence service's
// filling (IInitialisationSequencesHoraires); a base with one is left as it is. This is the one
// manager that ignores the check-only flag: a base opened for checking only still gets its
// sequences when it has none, so that every slot of the day has its label.
class TGestionnaireArticlesInitiauxSequenceHoraire : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSequenceHoraire, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 24 whatever the product; the manager declared in every base.
struct TInstanciateurSequenceHoraire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

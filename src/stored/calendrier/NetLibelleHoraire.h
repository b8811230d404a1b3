#pragma once

#include "stored/socle/NetViVur.h"

#include "school/calendrier/LibelleHoraire.h"

#include "core/dates/Times.h"

#include <cstdint>

// "LIBELLEHORAIRE": the time's text is not stored; a label read shows its time as "hh:nn"
// with the time separator, as the time-label service writes it.
struct TypeNetLibelleHoraire {
    uint32_t Ident;
    uint32_t PlaceDansJour;
    TypePositionPlage PositionPlage;
    TDateTime Horaire;
    bool AffichageEcran;
    bool AffichageImpression;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLibelleHoraire, TAV_CHAMP(Ident), TAV_CHAMP(PlaceDansJour),
                             TAV_CHAMP(PositionPlage), TAV_CHAMP(Horaire),
                             TAV_CHAMP(AffichageEcran), TAV_CHAMP(AffichageImpression))

class TNetLibelleHoraire : public TNetViVurType<TypeLibelleHoraire, TypeNetLibelleHoraire> {
    TAV_CLASSE(TNetLibelleHoraire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLibelleHoraire &ANet,
                            TypeLibelleHoraire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLibelleHoraire &AArticle,
                          TypeNetLibelleHoraire &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// A base without time labels gets the default ones from 8:00, through the time-label
// service's filling (IInitialisationLibellesHoraires); a base with one is left as it is.
class TGestionnaireArticlesInitiauxLibelleHoraire : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxLibelleHoraire, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 24 whatever the product.
struct TInstanciateurLibelleHoraire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/NetViVur.h"

#include "school/occupation/Disponibilite.h"
#include "school/types/CompagnonsDomaine.h"

#include <cstdint>

// "DISPONIBILITE": the article through the table of its genre, required; a genre outside the
// six gives 0 and "Article ArticleDispo inexistant pour le genre".
struct TypeNetDisponibilite {
    uint32_t Ident;
    TypeGenreArticleDispo GenreArticle;
    uint32_t IdentArticle;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeGenreDisponibilite GenreDisponibilite;
    TypeDomaine DomaineDisponibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDisponibilite, TAV_CHAMP(Ident), TAV_CHAMP(GenreArticle),
                             TAV_CHAMP(IdentArticle), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin),
                             TAV_CHAMP(GenreDisponibilite), TAV_CHAMP(DomaineDisponibilite))

class TNetDisponibilite : public TNetViVurType<TypeDisponibilite, TypeNetDisponibilite> {
    TAV_CLASSE(TNetDisponibilite, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDisponibilite &ANet,
                            TypeDisponibilite &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDisponibilite &AArticle,
                          TypeNetDisponibilite &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurDisponibilite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/NetViVur.h"

#include "school/agenda/DisponibiliteRencontre.h"

#include <cstdint>

// "DISPONIBILITERENCONTRE": the session required; the element through the table of its genre,
// required (no genre, or one outside the four: 0 and "Article SessionRencontre inexistant
// pour le genre"); the 45 sets of unavailable slots copied as they are.
struct TypeNetDisponibiliteRencontre {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentElement;
    TypeGenreRencontre GenreElement;
    TypeIndisponibiliteRencontre Indisponibilites;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDisponibiliteRencontre, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSessionRencontre), TAV_CHAMP(IdentElement),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(Indisponibilites))

class TNetDisponibiliteRencontre
    : public TNetViVurType<TypeDisponibiliteRencontre, TypeNetDisponibiliteRencontre> {
    TAV_CLASSE(TNetDisponibiliteRencontre, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDisponibiliteRencontre &ANet,
                            TypeDisponibiliteRencontre &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDisponibiliteRencontre &AArticle,
                          TypeNetDisponibiliteRencontre &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurDisponibiliteRencontre {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

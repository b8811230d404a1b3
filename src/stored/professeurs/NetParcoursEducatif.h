#pragma once

#include "stored/socle/NetViVur.h"

#include "school/professeurs/ParcoursEducatif.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "PARCOURSEDUCATIF": the resource of a group, a class or a pupil required (any other genre:
// 0 and "Article Ressource inexistant pour le genre"); the individual through the table of
// its genre, optional (a genre outside the enumeration: 0 and the error for
// "IndividuAuteur").
struct TypeNetParcoursEducatif {
    uint32_t Ident;
    TypeGenreRessource GenreRessourceParcours;
    uint32_t IdentRessource;
    TypeGenreParcoursEducatif GenreParcours;
    TDateTime Date;
    QString Description;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetParcoursEducatif, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessourceParcours), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(GenreParcours), TAV_CHAMP(Date), TAV_CHAMP(Description),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu))

class TNetParcoursEducatif : public TNetViVurType<TypeParcoursEducatif, TypeNetParcoursEducatif> {
    TAV_CLASSE(TNetParcoursEducatif, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetParcoursEducatif &ANet,
                            TypeParcoursEducatif &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeParcoursEducatif &AArticle,
                          TypeNetParcoursEducatif &ANet, uint8_t AFlag, uint32_t ANumero) override;

private:
    // The table of a group, class or pupil; nil for any other genre.
    TXiClientServeur_ *TableRessource(TypeGenreRessource AGenre) const;
};

// Stored from 27 whatever the product.
struct TInstanciateurParcoursEducatif {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreLieuDossier.h"

#include <QString>
#include <cstdint>

// A place where the events of pupil files happen.
struct TypeLieuDossier {
    uint32_t Ident;
    TypeOrigineCreationLieuDossier OrigineCreation;
    TypeGenreLieuDossier GenreLieu;
    QString Nom; // unique within a genre of place
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLieuDossier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(GenreLieu), TAV_CHAMP(Nom))

class TXiLieuDossier : public TXiClientServeur<TypeLieuDossier> {
    TAV_CLASSE_XI(TXiLieuDossier, TXiClientServeur_)
public:
    TXiLieuDossier();

    // Empty for a missing place.
    QString GetNom(uint32_t ANumero) const;

private:
    TIndexComparaison<TypeLieuDossier> *FIndexGenreNom;
    TIndexComparaison<TypeLieuDossier> *FIndexOrigine;
    TIndexComparaison<TypeLieuDossier> *FIndexNom;
};

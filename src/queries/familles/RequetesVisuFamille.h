#pragma once

#include "core/conteneurs/ListeChainesObjets.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreFamille.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>

// The texts of the families and sub-families that classify resources and courses.
class TRequetesVisuFamille : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuFamille, TRequetesViVUR)
public:
    TRequetesVisuFamille(TXiFamille &AFamilles, TXiRelationFamille &ARelations,
                         TXiSousFamille &ASousFamilles)
        : FFamilles(AFamilles), FRelations(ARelations), FSousFamilles(ASousFamilles) {}

    QString StrNomFamille(uint32_t AFamille) const;
    QString StrNomSousFamille(uint32_t ASousFamille) const;
    // The sub-families of the family the element is filed in, joined by ", ", in the order
    // of the element's relations.
    QString StrNomsSousFamilles(uint32_t AElement, TypeGenreFamille AGenre,
                                uint32_t AFamille) const;
    // Some family of that kind has a sub-family.
    bool ExisteSousFamillePourGenre(TypeGenreFamille AGenre) const;
    // Adds each family of that kind by name, its number as the line's object.
    void RemplirFamillesDeGenre(TypeGenreFamille AGenre, TListeChainesObjets &AListe) const;
    // A class part takes its class's families; pupils, parents, subjects and partitions have
    // none.
    static TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenre);
    // Kinds without a resource give Professeur.
    static TypeGenreRessource GenreRessourceDeGenreFamille(TypeGenreFamille AGenre);

private:
    TXiFamille &FFamilles;
    TXiRelationFamille &FRelations;
    TXiSousFamille &FSousFamilles;
};

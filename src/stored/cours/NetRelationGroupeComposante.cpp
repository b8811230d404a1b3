#include "stored/cours/NetRelationGroupeComposante.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Groupe.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationGroupeComposante, RS_GenreComposante, "Ressource")

const TReferenceVuz<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante>
    TDescriptionNetRelationGroupeComposante::References[1] = {
        {&TypeRelationGroupeComposante::NumeroGroupe, &TypeNetRelationGroupeComposante::IdentGroupe,
         &TableVuz<&TBaseViVur::XiGroupe>, true}};
const TReferenceGenreVuz<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante>
    TDescriptionNetRelationGroupeComposante::Genres[1] = {
        {&TypeRelationGroupeComposante::NumeroComposante,
         &TypeNetRelationGroupeComposante::IdentComposante,
         &GenreDeVuz<TypeRelationGroupeComposante, &TypeRelationGroupeComposante::GenreComposante>,
         &TableDeGenreVuz<TypeGenreRessource>,
         GenresVuz(TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision),
         &NetRelationGroupeComposante_RS_GenreComposante, true, false, false}};

TNetXi *TInstanciateurRelationGroupeComposante::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationGroupeComposante>(), TXiRelationGroupeComposante::ClassType(),
        QStringLiteral("RELATIONGROUPECOMPOSANTE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}

#include "stored/stages/NetRelationSessionDeStageRessource.h"

#include "stored/socle/ChoixForme.h"

#include "school/stages/SessionDeStage.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationSessionDeStageRessource, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationSessionDeStageRessource, TypeNetRelationSessionDeStageRessource>
    TDescriptionNetRelationSessionDeStageRessource::References[1] = {
        {&TypeRelationSessionDeStageRessource::NumeroSessionDeStage,
         &TypeNetRelationSessionDeStageRessource::IdentSessionDeStage,
         &TableVuz<&TBaseViVur::XiSessionDeStage>, true}};
const TReferenceGenreVuz<TypeRelationSessionDeStageRessource,
                         TypeNetRelationSessionDeStageRessource>
    TDescriptionNetRelationSessionDeStageRessource::Genres[1] = {
        {&TypeRelationSessionDeStageRessource::NumeroRessource,
         &TypeNetRelationSessionDeStageRessource::IdentRessource,
         &GenreDeVuz<TypeRelationSessionDeStageRessource,
                     &TypeRelationSessionDeStageRessource::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>,
         GenresVuz(TypeGenreRessource::Groupe, TypeGenreRessource::Classe),
         &NetRelationSessionDeStageRessource_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationSessionDeStageRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationSessionDeStageRessource>(),
        TXiRelationSessionDeStageRessource::ClassType(),
        QStringLiteral("RELATIONSESSIONDESTAGERESSOURCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}

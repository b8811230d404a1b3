#include "stored/stages/NetRelationStageProfesseur.h"

#include "stored/socle/ChoixForme.h"

#include "school/stages/Stage.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationStageProfesseur, RS_GenreProfesseur, "IndividuAuteur")

const TReferenceVuz<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur>
    TDescriptionNetRelationStageProfesseur::References[1] = {
        {&TypeRelationStageProfesseur::NumeroStage, &TypeNetRelationStageProfesseur::IdentStage,
         &TableVuz<&TBaseViVur::XiStage>, true}};
const TReferenceGenreVuz<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur>
    TDescriptionNetRelationStageProfesseur::Genres[1] = {
        {&TypeRelationStageProfesseur::NumeroProfesseur,
         &TypeNetRelationStageProfesseur::IdentProfesseur,
         &GenreDeVuz<TypeRelationStageProfesseur, &TypeRelationStageProfesseur::GenreProfesseur>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Professeur, GIA_ProfesseurHistorique),
         &NetRelationStageProfesseur_RS_GenreProfesseur, true}};

TNetXi *TInstanciateurRelationStageProfesseur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationStageProfesseur>(), TXiRelationStageProfesseur::ClassType(),
        QStringLiteral("RELATIONSTAGEPROFESSEUR"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {11, 0, 0, 0}}}),
        ATaille, AOption, false);
}

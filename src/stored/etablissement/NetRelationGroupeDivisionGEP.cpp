#include "stored/etablissement/NetRelationGroupeDivisionGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/DivisionGEP.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationGroupeDivisionGEP, RS_GenreRelationRessourceGEP, "RelationRessourceGEP")

const TReferenceVuz<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP>
    TDescriptionNetRelationGroupeDivisionGEP::References[1] = {
        {&TypeRelationGroupeDivisionGEP::NumeroDivision,
         &TypeNetRelationGroupeDivisionGEP::IdentDivision, &TableVuz<&TBaseViVur::XiDivisionGEP>,
         true}};
const TReferenceGenreVuz<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP>
    TDescriptionNetRelationGroupeDivisionGEP::Genres[1] = {
        {&TypeRelationGroupeDivisionGEP::NumeroGroupe,
         &TypeNetRelationGroupeDivisionGEP::IdentGroupe,
         &GenreDeVuz<TypeRelationGroupeDivisionGEP,
                     &TypeRelationGroupeDivisionGEP::GenreRelationRessourceGEP>,
         &TableDeGenreVuz<TypeGenreRelationRessourceGEP>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationGroupeDivisionGEP_RS_GenreRelationRessourceGEP, true, false, false}};

TNetXi *TInstanciateurRelationGroupeDivisionGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationGroupeDivisionGEP>(), TXiRelationGroupeDivisionGEP::ClassType(),
        QStringLiteral("RELATIONGROUPEDIVISIONGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}

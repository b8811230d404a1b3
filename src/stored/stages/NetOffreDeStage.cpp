#include "stored/stages/NetOffreDeStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Entreprise.h"
#include "school/stages/SujetDeStage.h"
#include "school/stages/TypeDeStage.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetOffreDeStage, RS_IndividuAuteur, "IndividuAuteur")

namespace {
using TOffre = TypeOffreDeStage;
using NOffre = TypeNetOffreDeStage;
} // namespace

const TReferenceVuz<TOffre, NOffre> TDescriptionNetOffreDeStage::References[3] = {
    {&TOffre::NumeroEntreprise, &NOffre::IdentEntreprise, TableVuz<&TBaseViVur::XiEntreprise>,
     true},
    {&TOffre::NumeroTypeDeStage, &NOffre::IdentTypeDeStage, TableVuz<&TBaseViVur::XiTypeDeStage>,
     true},
    {&TOffre::NumeroSujetDeStage, &NOffre::IdentSujetDeStage, TableVuz<&TBaseViVur::XiSujetDeStage>,
     false}};

const TReferenceGenreVuz<TOffre, NOffre> TDescriptionNetOffreDeStage::Genres[1] = {
    {&TOffre::NumeroIndividu, &NOffre::IdentIndividu, &GenreDeVuz<TOffre, &TOffre::GenreIndividu>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     GenresVuz(GIA_Administratif, GIA_Professeur, GIA_MaitreDeStage),
     &NetOffreDeStage_RS_IndividuAuteur, false, false, true}};

TNetXi *TInstanciateurOffreDeStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetOffreDeStage>(), TXiOffreDeStage::ClassType(),
        QStringLiteral("OFFREDESTAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}

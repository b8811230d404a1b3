#include "stored/notation/NetLienSocle.h"

#include "school/cours/PilierDeCompetence.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetLienSocle, RS_ElementCompetence, "ElementCompetence")

const TReferenceVuz<TypeLienSocle, TypeNetLienSocle> TDescriptionNetLienSocle::References[1] = {
    {&TypeLienSocle::NumeroPilierDeCompetence, &TypeNetLienSocle::IdentPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true}};

const TReferenceGenreVuz<TypeLienSocle, TypeNetLienSocle> TDescriptionNetLienSocle::Genres[1] = {
    {&TypeLienSocle::NumeroElementCompetenceSource, &TypeNetLienSocle::IdentElementCompetenceSource,
     &GenreDeVuz<TypeLienSocle, &TypeLienSocle::GenreElementCompetenceSource>,
     &TableDeGenreVuz<TypeGenreElementCompetence>,
     GenresVuz(tGEC_ElementPilier, tGEC_Competence, tGEC_SousItem),
     &NetLienSocle_RS_ElementCompetence, true}};

TNetXi *TInstanciateurLienSocle::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetLienSocle>(), TXiLienSocle::ClassType(),
                               QStringLiteral("LIENSOCLE"), TypeVersion{2017, 0, 0, 0}, ATaille,
                               AOption, false);
}

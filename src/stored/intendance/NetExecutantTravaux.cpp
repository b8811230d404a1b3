/*
 * Supplies the two references of an executant row, the works request and the person, and creates
 * the table. The conversions come from the template TNetRelationGenreVuz, driven by these arrays.
 */
#include "stored/intendance/NetExecutantTravaux.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetExecutantTravaux, RS_GenreExecutant, "IndividuAuteur")

const TReferenceVuz<TypeExecutantTravaux, TypeNetExecutantTravaux>
    TDescriptionNetExecutantTravaux::References[1] = {
        {&TypeExecutantTravaux::NumeroDemandeTravaux, &TypeNetExecutantTravaux::IdentDemandeTravaux,
         &TableVuz<&TBaseViVur::XiDemandeTravaux>, true}};
// The person's table depends on GenreExecutant as held by the article, which CopierValeurs fills
// from the row, so the genre has to be copied before this reference is resolved.
const TReferenceGenreVuz<TypeExecutantTravaux, TypeNetExecutantTravaux>
    TDescriptionNetExecutantTravaux::Genres[1] = {
        {&TypeExecutantTravaux::NumeroExecutant, &TypeNetExecutantTravaux::IdentExecutant,
         &GenreDeVuz<TypeExecutantTravaux, &TypeExecutantTravaux::GenreExecutant>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         TEnsembleGenresVuz::Premiers(GIA_Utilisateur + 1), &NetExecutantTravaux_RS_GenreExecutant,
         true}};

TNetXi *TInstanciateurExecutantTravaux::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetExecutantTravaux>(),
                               TXiExecutantTravaux::ClassType(), QStringLiteral("EXECUTANTTRAVAUX"),
                               TypeVersion{27, 0, 0}, ATaille, AOption, false);
}

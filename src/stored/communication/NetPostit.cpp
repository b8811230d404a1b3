/*
 * Links a note's individual, by its genre, to the stored identifier, and creates the "POSTIT"
 * table. The accepted genres run up to GIA_Utilisateur included, hence the + 1; the resource gives
 * the name of the field.
 */
#include "stored/communication/NetPostit.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetPostit, RS_GenreIndividu, "IndividuAuteur")

const TReferenceGenreVuz<TypePostit, TypeNetPostit> TDescriptionNetPostit::Genres[1] = {
    {&TypePostit::NumeroIndividu, &TypeNetPostit::IdentIndividu,
     &GenreDeVuz<TypePostit, &TypePostit::GenreIndividu>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     TEnsembleGenresVuz::Premiers(GIA_Utilisateur + 1), &NetPostit_RS_GenreIndividu, false}};

TNetXi *TInstanciateurPostit::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetPostit>(), TXiPostit::ClassType(),
                               QStringLiteral("POSTIT"), TypeVersion{26, 0, 0, 0}, ATaille, AOption,
                               false);
}

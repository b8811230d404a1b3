/*
 * Describes how a summons record and its "CONVOCATIONDIRIZIRORAR" row point at other tables, and
 * creates that table. The two static arrays belong to the description that
 * TNetConvocationDirIzirorar hands to its base template, one for links with a fixed table, the
 * other for the link whose table depends on a genre.
 */
#include "stored/viescolaire/NetConvocationDirIzirorar.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/ObjetDossier.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetConvocationDirIzirorar, RS_IndividuAuteur, "IndividuAuteur")

using TConvocationVS = TypeConvocationDirIzirorar;
using TNetConvocationVS = TypeNetConvocationDirIzirorar;

// The closing flag tells a required link from an optional one: true for the pupil, false for the
// case-file object.
const TReferenceVuz<TConvocationVS, TNetConvocationVS>
    TDescriptionNetConvocationDirIzirorar::References[2] = {
        {&TConvocationVS::NumeroEleve, &TNetConvocationVS::IdentEleve,
         TableVuz<&TBaseViVur::XiEleve>, true},
        {&TConvocationVS::NumeroObjetDossier, &TNetConvocationVS::IdentObjetDossier,
         TableVuz<&TBaseViVur::XiObjetDossier>, false}};

// Premiers takes a count, so the + 1 keeps GIA_Utilisateur itself among the accepted genres.
const TReferenceGenreVuz<TConvocationVS, TNetConvocationVS>
    TDescriptionNetConvocationDirIzirorar::Genres[1] = {
        {&TConvocationVS::NumeroIndividu, &TNetConvocationVS::IdentIndividu,
         &GenreDeVuz<TConvocationVS, &TConvocationVS::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         TEnsembleGenresVuz::Premiers(GIA_Utilisateur + 1),
         &NetConvocationDirIzirorar_RS_IndividuAuteur, false, false, true}};

TNetXi *TInstanciateurConvocationDirIzirorar::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The empty braces stand where other tables give a minimum version: this one sets none.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetConvocationDirIzirorar>(), TXiConvocationDirIzirorar::ClassType(),
        QStringLiteral("CONVOCATIONDIRIZIRORAR"), {}, ATaille, AOption, false);
}

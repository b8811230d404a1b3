/*
 * Links one event to its summons and to the row that caused it, in the
 * "CONVOCATIONDIRIZIRORAREVENEMENT" table. The summons is looked up in one fixed table, while the
 * event's own table is chosen by GenreConvocationVS among six accepted genres. Both links are
 * required, unlike the optional person of a summons.
 */
#include "stored/viescolaire/NetConvocationDirIzirorarEvenement.h"

#include "school/viescolaire/ConvocationDirIzirorar.h"

#include "core/socle/ChaineRessource.h"
#include "data/net/NetBase.h"

// Resource text handed to the genre link below, where the summons table passes the one for its
// author.
TAV_RESSOURCE(NetConvocationDirIzirorarEvenement, RS_ConvocationDirIzirorar,
              "ConvocationDirIzirorar")

using TEvenementVS = TypeConvocationDirIzirorarEvenement;
using TNetEvenementVS = TypeNetConvocationDirIzirorarEvenement;

// The true makes the summons required: an event has no meaning without it.
const TReferenceVuz<TEvenementVS, TNetEvenementVS>
    TDescriptionNetConvocationDirIzirorarEvenement::References[1] = {
        {&TEvenementVS::NumeroConvocationVS, &TNetEvenementVS::IdentConvocationVS,
         TableVuz<&TBaseViVur::XiConvocationDirIzirorar>, true}};

// A behaviour matter names no row: it is refused like a value past the enumeration.
const TReferenceGenreVuz<TEvenementVS, TNetEvenementVS>
    TDescriptionNetConvocationDirIzirorarEvenement::Genres[1] = {
        {&TEvenementVS::NumeroGenreVS, &TNetEvenementVS::IdentGenreVS,
         &GenreDeVuz<TEvenementVS, &TEvenementVS::GenreConvocationVS>,
         &TableDeGenreVuz<TypeGenreConvocationDirIzirorar>,
         GenresVuz(CVS_Retard, CVS_Absence, CVS_Observation, CVS_Punition, CVS_AbsenceRepas,
                   CVS_AbsenceInternat),
         &NetConvocationDirIzirorarEvenement_RS_ConvocationDirIzirorar, true, false, false}};

TNetXi *TInstanciateurConvocationDirIzirorarEvenement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    // No minimum version is given, as for the summons table itself, so the two tables are stored
    // together.
    return ABase.CreerNetTable(ClasseNetXi<TNetConvocationDirIzirorarEvenement>(),
                               TXiConvocationDirIzirorarEvenement::ClassType(),
                               QStringLiteral("CONVOCATIONDIRIZIRORAREVENEMENT"), {}, ATaille,
                               AOption, false);
}

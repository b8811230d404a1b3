/*
 * Describes how a mailing list's owner is stored as a genre plus an identifier, and creates the
 * list's table. The genre picks the table in which the identifier is resolved.
 */
#include "stored/communication/NetListeDiffusion.h"

#include "data/net/NetBase.h"

// Names the owner in the message given when his genre is not one of the five accepted below.
TAV_RESSOURCE(NetListeDiffusion, RS_GenreIndividu, "IndividuAuteur")

const TReferenceGenreVuz<TypeListeDiffusion, TypeNetListeDiffusion>
    TDescriptionNetListeDiffusion::Genres[1] = {
        {&TypeListeDiffusion::NumeroIndividu, &TypeNetListeDiffusion::IdentIndividu,
         &GenreDeVuz<TypeListeDiffusion, &TypeListeDiffusion::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve),
         &NetListeDiffusion_RS_GenreIndividu, false}};

TNetXi *TInstanciateurListeDiffusion::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // The minimum is one plain version here, with no distinction by product.
    return ABase.CreerNetTable(ClasseNetXi<TNetListeDiffusion>(), TXiListeDiffusion::ClassType(),
                               QStringLiteral("LISTEDIFFUSION"), TypeVersion{27, 0, 0, 0}, ATaille,
                               AOption, false);
}

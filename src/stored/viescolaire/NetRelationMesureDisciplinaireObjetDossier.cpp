/*
 * Maps the link between a disciplinary measure and a file object, and creates its table from
 * version 25. The file object has a single possible table; the measure may sit in one of several,
 * so its identifier is resolved together with the genre stored beside it. Both descriptions are
 * static data used by the class that Instancier hands to CreerNetTable.
 */
#include "stored/viescolaire/NetRelationMesureDisciplinaireObjetDossier.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/ObjetDossier.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationMesureDisciplinaireObjetDossier, RS_GenreMesureDisciplinaire,
              "MesureDisciplinaire")

const TReferenceVuz<TypeRelationMesureDisciplinaireObjetDossier,
                    TypeNetRelationMesureDisciplinaireObjetDossier>
    TDescriptionNetRelationMesureDisciplinaireObjetDossier::References[1] = {
        {&TypeRelationMesureDisciplinaireObjetDossier::NumeroObjetDossier,
         &TypeNetRelationMesureDisciplinaireObjetDossier::IdentObjetDossier,
         &TableVuz<&TBaseViVur::XiObjetDossier>, true}};
// The entry keeps number, identifier, genre reader and table chooser together, since none of them
// identifies a measure alone. Measure 7 of one genre and measure 7 of another are different rows,
// told apart only by GenreMesureDisciplinaire. The set of accepted genres is bounded here too, so
// a genre added to the enumeration calls for a look at Premiers(4).
const TReferenceGenreVuz<TypeRelationMesureDisciplinaireObjetDossier,
                         TypeNetRelationMesureDisciplinaireObjetDossier>
    TDescriptionNetRelationMesureDisciplinaireObjetDossier::Genres[1] = {
        {&TypeRelationMesureDisciplinaireObjetDossier::NumeroMesureDisciplinaire,
         &TypeNetRelationMesureDisciplinaireObjetDossier::IdentMesureDisciplinaire,
         &GenreDeVuz<TypeRelationMesureDisciplinaireObjetDossier,
                     &TypeRelationMesureDisciplinaireObjetDossier::GenreMesureDisciplinaire>,
         &TableDeGenreVuz<TypeGenreMesureDisciplinaire>, TEnsembleGenresVuz::Premiers(4),
         &NetRelationMesureDisciplinaireObjetDossier_RS_GenreMesureDisciplinaire, true, false,
         false}};

TNetXi *TInstanciateurRelationMesureDisciplinaireObjetDossier::Instancier(TNetBase &ABase,
                                                                          uint32_t ATaille,
                                                                          uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationMesureDisciplinaireObjetDossier>(),
                               TXiRelationMesureDisciplinaireObjetDossier::ClassType(),
                               QStringLiteral("RELATIONMESUREDISCIPLINAIREOBJETDOSSIER"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}

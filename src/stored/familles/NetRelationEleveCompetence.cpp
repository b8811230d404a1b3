/*
 * Supplies the references of a pupil's competence level and creates the RELATIONELEVECOMPETENCE
 * table. Four links have a fixed table, and only the acquisition level among them is optional. The
 * assessor is different: its table depends on the genre kept in the same record, so it has its own
 * array.
 */
#include "stored/familles/NetRelationEleveCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/notation/Competence.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "data/net/NetBase.h"

// The two names given here form NetRelationEleveCompetence_RS_GenreIndividu, whose address the
// genre reference below takes; renaming one breaks that use.
TAV_RESSOURCE(NetRelationEleveCompetence, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence>
    TDescriptionNetRelationEleveCompetence::References[4] = {
        {&TypeRelationEleveCompetence::NumeroEleve, &TypeNetRelationEleveCompetence::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveCompetence::NumeroCompetence,
         &TypeNetRelationEleveCompetence::IdentCompetence, &TableVuz<&TBaseViVur::XiCompetence>,
         true},
        {&TypeRelationEleveCompetence::NumeroRelationElevePilier,
         &TypeNetRelationEleveCompetence::IdentRelationElevePilier,
         &TableVuz<&TBaseViVur::XiRelationElevePilierDeCompetence>, true},
        {&TypeRelationEleveCompetence::NumeroNiveauDAcquisition,
         &TypeNetRelationEleveCompetence::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};
// The genre is read from the in-memory record, then decides which table the assessor is looked up
// in: GIA_Professeur and GIA_ProfesseurHistorique are distinct genres, so the same number can mean
// two people. The administration isn't among the four genres listed, as it names nobody.
const TReferenceGenreVuz<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence>
    TDescriptionNetRelationEleveCompetence::Genres[1] = {
        {&TypeRelationEleveCompetence::NumeroIndividu,
         &TypeNetRelationEleveCompetence::IdentIndividu,
         &GenreDeVuz<TypeRelationEleveCompetence, &TypeRelationEleveCompetence::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Personnel, GIA_Professeur, GIA_ProfesseurHistorique,
                   GIA_PersonnelHistorique),
         &NetRelationEleveCompetence_RS_GenreIndividu, true, false, true}};

TNetXi *TInstanciateurRelationEleveCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEleveCompetence>(), TXiRelationEleveCompetence::ClassType(),
        QStringLiteral("RELATIONELEVECOMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}

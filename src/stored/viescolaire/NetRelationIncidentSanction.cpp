/*
 * Maps a row that ties an incident to a punishment or sanction between its in-memory and stored
 * forms, and creates the table that holds it. The incident end is resolved in one fixed table,
 * while the other end is resolved in a table picked by the genre held in the same row. Instancier
 * passes the class built on both descriptions to CreerNetTable, under the stored name and the
 * version 25 floor.
 */
#include "stored/viescolaire/NetRelationIncidentSanction.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/Incident.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationIncidentSanction, RS_GenreRessource, "RessourcePunitionSanction")

const TReferenceVuz<TypeRelationIncidentSanction, TypeNetRelationIncidentSanction>
    TDescriptionNetRelationIncidentSanction::References[1] = {
        {&TypeRelationIncidentSanction::NumeroIncident,
         &TypeNetRelationIncidentSanction::IdentIncident, &TableVuz<&TBaseViVur::XiIncident>,
         true}};
// IdentRessource is ambiguous alone, since the same number can exist in the tables of several
// genres; GenreDeVuz therefore reads GenreRessource from the row to select the table.
const TReferenceGenreVuz<TypeRelationIncidentSanction, TypeNetRelationIncidentSanction>
    TDescriptionNetRelationIncidentSanction::Genres[1] = {
        {&TypeRelationIncidentSanction::NumeroRessource,
         &TypeNetRelationIncidentSanction::IdentRessource,
         &GenreDeVuz<TypeRelationIncidentSanction, &TypeRelationIncidentSanction::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessourcePunitionSanction>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationIncidentSanction_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationIncidentSanction::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIncidentSanction>(),
                               TXiRelationIncidentSanction::ClassType(),
                               QStringLiteral("RELATIONINCIDENTSANCTION"), TypeVersion{25, 0, 0, 0},
                               ATaille, AOption, false);
}

/*
 * Supplies the conversion tables for the people involved in an incident, in the current layout and
 * in the one used below 26, and creates the stored table with the layout that fits the base. An
 * ordinary reference names its table directly, while the protagonist's table depends on the genre
 * held in the in-memory article. For the old layout, CopierValeurs first translates the genre from
 * its own numbering.
 */
#include "stored/viescolaire/NetRelationIncidentProtagoniste.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationIncidentProtagoniste, RS_GenreProtagonisteIncident, "IndividuAuteur")

namespace {
// The genres below 26: a pupil, a teacher, a member of staff; any other ordinal the
// administration, which no protagonist may be.
TypeGenreIndividuAuteur GenreProtagonisteAvant26(uint8_t AGenre) {
    // The mapping is spelled out rather than cast, so the old numbering does not depend on the
    // order of TypeGenreIndividuAuteur. A stored 1 gives GIA_Professeur; a stored 7 gives
    // GIA_Administratif, which the genre table does not list.
    switch (AGenre) {
    case 0: return GIA_Eleve;
    case 1: return GIA_Professeur;
    case 2: return GIA_Personnel;
    default: return GIA_Administratif;
    }
}
} // namespace

// Only the incident is required; the file, the letter and the text message end in false, as a
// protagonist may have none of them.
const TReferenceVuz<TypeRelationIncidentProtagoniste, TypeNetRelationIncidentProtagoniste>
    TDescriptionNetRelationIncidentProtagoniste::References[4] = {
        {&TypeRelationIncidentProtagoniste::NumeroIncident,
         &TypeNetRelationIncidentProtagoniste::IdentIncident, &TableVuz<&TBaseViVur::XiIncident>,
         true},
        {&TypeRelationIncidentProtagoniste::NumeroDossier,
         &TypeNetRelationIncidentProtagoniste::IdentDossier, &TableVuz<&TBaseViVur::XiDossier>,
         false},
        {&TypeRelationIncidentProtagoniste::NumeroLettreType,
         &TypeNetRelationIncidentProtagoniste::IdentLettreType,
         &TableVuz<&TBaseViVur::XiLettreType>, false},
        {&TypeRelationIncidentProtagoniste::NumeroSMSType,
         &TypeNetRelationIncidentProtagoniste::IdentSMSType, &TableVuz<&TBaseViVur::XiSMSType>,
         false}};
// The genre picks the table in which the stored identifier is looked up, and only the three genres
// listed are accepted.
const TReferenceGenreVuz<TypeRelationIncidentProtagoniste, TypeNetRelationIncidentProtagoniste>
    TDescriptionNetRelationIncidentProtagoniste::Genres[1] = {
        {&TypeRelationIncidentProtagoniste::NumeroProtagonisteIncident,
         &TypeNetRelationIncidentProtagoniste::IdentProtagonisteIncident,
         &GenreDeVuz<TypeRelationIncidentProtagoniste,
                     &TypeRelationIncidentProtagoniste::GenreProtagonisteIncident>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Personnel, GIA_Professeur, GIA_Eleve),
         &NetRelationIncidentProtagoniste_RS_GenreProtagonisteIncident, false, false, false}};
// The old layout has no file, letter or message identifier, which leaves the incident as its one
// plain reference.
const TReferenceVuz<TypeRelationIncidentProtagoniste,
                    TypeNetRelationIncidentProtagonisteAvant26_0_0>
    TDescriptionNetRelationIncidentProtagonisteAvant26_0_0::References[1] = {
        {&TypeRelationIncidentProtagoniste::NumeroIncident,
         &TypeNetRelationIncidentProtagonisteAvant26_0_0::IdentIncident,
         &TableVuz<&TBaseViVur::XiIncident>, true}};
// The genre is read from the in-memory article and not from the stored byte, so this table works
// on the value already translated by CopierValeurs.
const TReferenceGenreVuz<TypeRelationIncidentProtagoniste,
                         TypeNetRelationIncidentProtagonisteAvant26_0_0>
    TDescriptionNetRelationIncidentProtagonisteAvant26_0_0::Genres[1] = {
        {&TypeRelationIncidentProtagoniste::NumeroProtagonisteIncident,
         &TypeNetRelationIncidentProtagonisteAvant26_0_0::IdentProtagonisteIncident,
         &GenreDeVuz<TypeRelationIncidentProtagoniste,
                     &TypeRelationIncidentProtagoniste::GenreProtagonisteIncident>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Personnel, GIA_Professeur, GIA_Eleve),
         &NetRelationIncidentProtagoniste_RS_GenreProtagonisteIncident, false, false, false}};
void TDescriptionNetRelationIncidentProtagonisteAvant26_0_0::CopierValeurs(
    const TypeNetRelationIncidentProtagonisteAvant26_0_0 &ADe,
    TypeRelationIncidentProtagoniste &AVers) {
    AVers.Statut = ADe.Statut;
    AVers.PublicationWeb = ADe.PublicationWeb;
    // The protagonist's number depends on this translation: a stored 0 becomes GIA_Eleve, and the
    // identifier is then looked up among the pupils.
    AVers.GenreProtagonisteIncident = GenreProtagonisteAvant26(ADe.GenreProtagonisteIncident);
    // The old record holds no file and its reference table has no entry for one, so the number is
    // set to 0, meaning none.
    AVers.NumeroDossier = 0;
}

TNetXi *TInstanciateurRelationIncidentProtagoniste::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    // A base at version 25 is read with the old layout, one at 26 with the current one.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationIncidentProtagonisteAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationIncidentProtagoniste>()),
        TXiRelationIncidentProtagoniste::ClassType(),
        QStringLiteral("RELATIONINCIDENTPROTAGONISTE"), TypeVersion{25, 0, 0, 0}, ATaille, AOption,
        false);
}

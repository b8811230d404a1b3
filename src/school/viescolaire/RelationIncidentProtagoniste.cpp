/*
 * Keeps who took part in an incident and in what status, along with the dossier, letter type and
 * SMS type tied to that part. A person is identified by genre and number together, since each
 * genre has its own table. Searches go through the indexes built in the constructor and yield row
 * numbers; the getters take such a number, or find it from incident and person, and read the row
 * through Get. A missing row travels as 0 and ends as an empty value.
 */
#include "school/viescolaire/RelationIncidentProtagoniste.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationIncidentProtagoniste;

TXiRelationIncidentProtagoniste::TXiRelationIncidentProtagoniste(TXiDossier &ADossiers, TXiEleve &,
                                                                 TXiIncident &AIncidents,
                                                                 TXiLettreType &ALettresTypes,
                                                                 TXiPersonnel &, TXiProfesseur &,
                                                                 TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiRelationIncidentProtagoniste"_s), FDossiers(ADossiers),
      FIncidents(AIncidents), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    // Status closes the unique key: pupil 7 may appear twice in incident 3 under two statuses, but
    // not twice under the same one.
    FIndexIncidentProtagoniste =
        CreerIndex(true, {u"NumeroIncident"_s, u"GenreProtagonisteIncident"_s,
                          u"NumeroProtagonisteIncident"_s, u"Statut"_s});
    FIndexProtagonisteStatut = CreerIndex(
        false, {u"GenreProtagonisteIncident"_s, u"NumeroProtagonisteIncident"_s, u"Statut"_s});
    FIndexIncidentStatut = CreerIndex(false, {u"NumeroIncident"_s, u"Statut"_s});
    // Genre comes before status and the person's number is left out, which sets the order
    // RelationsDIncident returns.
    FIndexIncidentGenreStatut =
        CreerIndex(false, {u"NumeroIncident"_s, u"GenreProtagonisteIncident"_s, u"Statut"_s});
    FIndexDossier = CreerIndex(false, {u"NumeroDossier"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // The two other indexes that start with the incident are not offered; the unique one in this
    // list already starts with it.
    for (auto *index : {FIndexIncidentProtagoniste, FIndexProtagonisteStatut, FIndexDossier,
                        FIndexLettreType, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiRelationIncidentProtagoniste::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The flag is true for the columns where 0 means none; the incident is never 0 and passes
    // false.
    DeclarerReferencement({u"NumeroDossier"_s}, &FDossiers, true);
    DeclarerReferencement({u"NumeroIncident"_s}, &FIncidents, false);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    // The number alone does not say which table it points to, so it is declared together with its
    // genre, limited to staff, teachers and pupils.
    DeclarerReferenceAuteur(*this, u"NumeroProtagonisteIncident"_s, u"GenreProtagonisteIncident"_s,
                            false, {GIA_Personnel, GIA_Professeur, GIA_Eleve});
}

uint32_t TXiRelationIncidentProtagoniste::RelationDeProtagoniste(
    uint32_t AIncident, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
    TypeGenreStatutProtagonisteIncident AStatut) const {
    // The search uses the whole unique key, so all four fields must be set; one left at zero would
    // look for a different row.
    TypeLien cle{};
    cle.NumeroIncident = AIncident;
    cle.GenreProtagonisteIncident = AGenre;
    cle.NumeroProtagonisteIncident = ANumero;
    cle.Statut = AStatut;
    return FIndexIncidentProtagoniste->NumeroDeCle(&cle);
}

uint32_t TXiRelationIncidentProtagoniste::NumeroRelationDeProtagoniste(
    uint32_t AIncident, const TypeProtagonisteIncident &AProtagoniste) const {
    return RelationDeProtagoniste(AIncident, AProtagoniste.Genre, AProtagoniste.Numero,
                                  AProtagoniste.Statut);
}

TypeProtagonisteIncident
TXiRelationIncidentProtagoniste::GetProtagoniste(uint32_t ARelation) const {
    const TypeLien *r = Get(ARelation);
    // Get gives null for an unknown row, so this test must come before the fields are read.
    if (!r) return {};
    // The order is number, genre, status, whereas RelationDeProtagoniste takes the genre before
    // the number.
    return {r->NumeroProtagonisteIncident, r->GenreProtagonisteIncident, r->Statut};
}

uint32_t TXiRelationIncidentProtagoniste::GetNumeroDossier(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroDossier);
}

bool TXiRelationIncidentProtagoniste::GetPublicationWebDeProtagoniste(
    uint32_t AIncident, const TypeProtagonisteIncident &AProtagoniste) const {
    // A person absent from the incident gives row 0, for which Get finds nothing, and ChampOu
    // turns that into false.
    return ChampOu(Get(NumeroRelationDeProtagoniste(AIncident, AProtagoniste)),
                   &TypeLien::PublicationWeb);
}

bool TXiRelationIncidentProtagoniste::GetPublicationWebDeLEleveAuteur(uint32_t AIncident,
                                                                      uint32_t AEleve) const {
    return GetPublicationWebDeProtagoniste(AIncident, {AEleve, GIA_Eleve, GSP_Auteur});
}

TCardinalDynArray TXiRelationIncidentProtagoniste::RelationsDIncident(uint32_t AIncident) const {
    // The unique index would sort by person number before status. With pupil 7 in status 2 and
    // pupil 9 in status 1, this one gives 9 before 7.
    return NumerosDeChamp(*FIndexIncidentGenreStatut, &TypeLien::NumeroIncident, AIncident, 1);
}

TCardinalDynArray
TXiRelationIncidentProtagoniste::RelationsDeProtagoniste(uint32_t ANumero,
                                                         TypeGenreIndividuAuteur AGenre) const {
    TypeLien cle{};
    cle.GenreProtagonisteIncident = AGenre;
    cle.NumeroProtagonisteIncident = ANumero;
    // Two of the three key fields are matched, so the zero left in Statut is not compared and the
    // person's rows come back whatever their status.
    return FIndexProtagonisteStatut->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationIncidentProtagoniste::RelationsDeDossier(uint32_t ADossier) const {
    // This index and those for letter and SMS types have a single field, so no field count is
    // passed.
    return NumerosDeChamp(*FIndexDossier, &TypeLien::NumeroDossier, ADossier);
}

TCardinalDynArray
TXiRelationIncidentProtagoniste::RelationsDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeLien::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiRelationIncidentProtagoniste::RelationsDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeLien::NumeroSMSType, ASMSType);
}

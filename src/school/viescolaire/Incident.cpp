/*
 * Keeps the incidents table: the constructor creates the indexes, DeclarerReferencements ties the
 * columns to the tables they point into, and the queries read one row or collect row numbers
 * through an index. The individuals (reporter, VU and RA) are each found by a pair of genre and
 * number, because a number alone does not say which table it belongs to.
 */
#include "school/viescolaire/Incident.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LieuDossier.h"

using namespace Qt::StringLiterals;

TXiIncident::TXiIncident(TXiLieuDossier &ALieux, TXiPersonnel &, TXiProfesseur &)
    : TXiClientServeur(u"TXiIncident"_s), FLieux(ALieux) {
    // The index fields are assigned here and the queries dereference them without a test.
    FIndexDate = CreerIndex(false, {u"DateHeure"_s});
    FIndexExtrait = CreerIndex(false, {u"!EstExtrait"_s});
    // The date comes last, so the rows of one reporter are adjacent and ordered by time.
    FIndexRapporteurDate =
        CreerIndex(false, {u"GenreRapporteur"_s, u"NumeroRapporteur"_s, u"DateHeure"_s});
    FIndexLieu = CreerIndex(false, {u"NumeroLieuDossier"_s});
    FIndexRA = CreerIndex(false, {u"GenreIndividuRA"_s, u"NumeroIndividuRA"_s});
    FIndexVU = CreerIndex(false, {u"GenreIndividuVU"_s, u"NumeroIndividuVU"_s});
    // Only the indexes that begin with reference columns are offered to the referencing; the date
    // and extract indexes hold none.
    for (auto *index : {FIndexRapporteurDate, FIndexLieu, FIndexRA, FIndexVU})
        Referencements().ProposerIndex(*index);
}

void TXiIncident::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroLieuDossier"_s}, &FLieux, true);
    // The genre column selects the table of the number, among the genres listed; pupils are not in
    // the list for any of the three individuals.
    DeclarerReferenceAuteur(*this, u"NumeroIndividuRA"_s, u"GenreIndividuRA"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
    DeclarerReferenceAuteur(*this, u"NumeroIndividuVU"_s, u"GenreIndividuVU"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
    DeclarerReferenceAuteur(*this, u"NumeroRapporteur"_s, u"GenreRapporteur"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

double TXiIncident::GetDateHeure(uint32_t AIncident) const {
    // A missing incident yields the field's default, here 0, so callers need not test for
    // existence first.
    return ChampOu(Get(AIncident), &TypeIncident::DateHeure);
}

TypeGenreIndividuAuteur TXiIncident::GetGenreRapporteur(uint32_t AIncident) const {
    return ChampOu(Get(AIncident), &TypeIncident::GenreRapporteur);
}

uint32_t TXiIncident::GetNumeroRapporteur(uint32_t AIncident) const {
    return ChampOu(Get(AIncident), &TypeIncident::NumeroRapporteur);
}

TCardinalDynArray TXiIncident::IncidentsDeLieu(uint32_t ALieu) const {
    return NumerosDeChamp(*FIndexLieu, &TypeIncident::NumeroLieuDossier, ALieu);
}

TCardinalDynArray TXiIncident::IncidentsDeRapporteur(uint32_t ANumero,
                                                     TypeGenreIndividuAuteur AGenre) const {
    // Zeroed first, so that the fields left unset hold known values.
    TypeIncident cle{};
    cle.GenreRapporteur = AGenre;
    cle.NumeroRapporteur = ANumero;
    // Compares only the first two key columns, genre and number. With the third, the key's zero
    // DateHeure would take part and dated incidents would not match.
    return FIndexRapporteurDate->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiIncident::IncidentsDIndividuRA(uint32_t ANumero,
                                                    TypeGenreIndividuAuteur AGenre) const {
    TypeIncident cle{};
    cle.GenreIndividuRA = AGenre;
    cle.NumeroIndividuRA = ANumero;
    // Both columns of this index are filled in, so no column count is passed.
    return FIndexRA->NumerosDeCle(&cle);
}

TCardinalDynArray TXiIncident::IncidentsDIndividuVU(uint32_t ANumero,
                                                    TypeGenreIndividuAuteur AGenre) const {
    TypeIncident cle{};
    cle.GenreIndividuVU = AGenre;
    cle.NumeroIndividuVU = ANumero;
    return FIndexVU->NumerosDeCle(&cle);
}

/*
 * Dated memberships of pupils in resources such as classes, parts and groups are kept here, with
 * queries on who is where over a period. A period query builds a partial key with Cle, then
 * RelationsSurDates or Parcourir jumps into a sorted index and walks on while the leading fields
 * match. Where the end date directly follows the matched fields, the walk can skip memberships
 * that ended before the period. The start date is not in those indexes, so Rencontre tests it row
 * by row.
 */
#include "school/classes/RelationRessourceEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using TypeRelation = TypeRelationRessourceEleve;

// Fields not passed in, DateDebut among them, stay zero. A caller may pass 0 for a field beyond
// the number of leading fields it asks the index to compare.
TypeRelation Cle(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                 TDateTime ADateFin) {
    TypeRelation cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroEleve = AEleve;
    cle.DateFin = ADateFin;
    return cle;
}

// Both periods are closed, so sharing a single day is enough: a row over [10, 20] meets [20, 30]
// but not [21, 30].
bool Rencontre(const TypeRelation &ARelation, TDateTime ADebut, TDateTime AFin) {
    return !(ARelation.DateDebut > AFin) && !(ARelation.DateFin < ADebut);
}

} // namespace

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse &AClasses,
                                                               TXiEleve &AEleves,
                                                               TXiGroupe &AGroupes,
                                                               TXiPartieDeClasse &AParties)
    : TXiClientServeur(u"TXiRelationRessourceEleve"_s), FClasses(AClasses), FEleves(AEleves),
      FGroupes(AGroupes), FParties(AParties) {
    // The key holds the end but not the start, so a pupil may have several periods in the same
    // resource provided that they end on different dates.
    FIndexRessourceEleveFin = CreerIndex(
        true, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroEleve"_s, u"DateFin"_s});
    FIndexEleveRessourceFin = CreerIndex(
        false, {u"NumeroEleve"_s, u"GenreRessource"_s, u"NumeroRessource"_s, u"DateFin"_s});
    FIndexGenreEleve = CreerIndex(false, {u"GenreRessource"_s, u"NumeroEleve"_s});
    // The end comes before the pupil here so that a walk over one resource can start at a date.
    // The unique index above can't do that, as its rows are sorted by pupil first.
    FIndexRessourceFinEleve = CreerIndex(
        false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"DateFin"_s, u"NumeroEleve"_s});
    FIndexEleveGenreFinRessource = CreerIndex(
        false, {u"NumeroEleve"_s, u"GenreRessource"_s, u"DateFin"_s, u"NumeroRessource"_s});
    // This index holds the start date, which the others lack; its version is what reveals a change
    // of start in VersionRelationsParEleveGenreFin.
    FIndexEleveDebut = CreerIndex(
        false, {u"NumeroEleve"_s, u"DateDebut"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    Referencements().ProposerIndex(*FIndexEleveRessourceFin);
    Referencements().ProposerIndex(*FIndexRessourceFinEleve);
}

void TXiRelationRessourceEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // NumeroRessource has no fixed target table: the row's GenreRessource decides which one it
    // refers to.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiRelationRessourceEleve::ValeursParDefautDe(TypeRelationRessourceEleve &ARecord) const {
    // Clearing must come first, or it would wipe the three values set below.
    ViderArticle(&ARecord);
    ARecord.GenreRessource = TypeGenreRessource::Classe;
    ARecord.DateDebut = 0.0;
    ARecord.DateFin = DateInfinie;
}

// ANombreDepart may exceed ANombreEgaux: the extra field then sets where the walk starts, not
// where it ends. With a key of pupil 7, genre Classe and end 100, and counts 3 and 2, rows ending
// on 80, 120 and 200 are entered at 120 and followed until the pupil or the genre changes.
template <class F>
void TXiRelationRessourceEleve::Parcourir(const TIndexComparaison<TypeRelation> &AIndex,
                                          const TypeRelation &ACle, int32_t ANombreDepart,
                                          int32_t ANombreEgaux, F AVisiter) const {
    // The last rank is Nombre() itself, hence the <= in the loop. The count is read once and rows
    // are held by reference, so a visitor must not add or remove rows.
    const int32_t nombre = AIndex.Nombre();
    for (int32_t rang = AIndex.RangDePremierNonInferieur(&ACle, ANombreDepart); rang <= nombre;
         ++rang) {
        const uint32_t n = AIndex.NumeroDeRang(rang);
        const TypeRelation &r = *Get(n);
        // The index is sorted, so the first row that differs on these fields ends the run and no
        // later row can match.
        if (AIndex.Comparer(&r, &ACle, ANombreEgaux) != 0) break;
        if (!AVisiter(n, r)) break;
    }
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsSurDates(
    const TIndexComparaison<TypeRelation> &AIndex, const TypeRelation &ACle, int32_t ANombreDepart,
    int32_t ANombreEgaux, TDateTime ADebut, TDateTime AFin, bool APremiere) const {
    TCardinalDynArray r;
    Parcourir(AIndex, ACle, ANombreDepart, ANombreEgaux,
              [&](uint32_t ANumero, const TypeRelation &ARelation) {
                  // A row that starts after AFin is skipped and the walk goes on, because rows are
                  // not sorted by start. For the period [100, 110], a row over [115, 120] fails,
                  // yet the next one, over [90, 300], meets it.
                  if (Rencontre(ARelation, ADebut, AFin)) {
                      r.append(ANumero);
                      // One hit settles a yes-or-no question, so the existence tests below stop
                      // here.
                      if (APremiere) return false;
                  }
                  return true;
              });
    return r;
}

uint32_t TXiRelationRessourceEleve::NumeroRelation(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   uint32_t AEleve, TDateTime ADateFin) const {
    const TypeRelation cle = Cle(AGenre, ARessource, AEleve, ADateFin);
    return FIndexRessourceEleveFin->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeRessource(uint32_t ARessource,
                                                                  TypeGenreRessource AGenre) const {
    // Two leading fields are compared, genre and resource, so the zero pupil and date in the key
    // play no part.
    const TypeRelation cle = Cle(AGenre, ARessource, 0, 0.0);
    return FIndexRessourceFinEleve->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDEleveEtRessource(uint32_t AEleve,
                                                                        TypeGenreRessource AGenre,
                                                                        uint32_t ARessource) const {
    const TypeRelation cle = Cle(AGenre, ARessource, AEleve, 0.0);
    return FIndexEleveRessourceFin->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsParEleveGenreFin() const {
    return FIndexEleveGenreFinRessource->Numeros();
}

uint64_t TXiRelationRessourceEleve::VersionRelationsParEleveGenreFin() const {
    // The order index's version goes in the high 32 bits and the start index's in the low ones:
    // versions 3 and 5 give 12884901893. A new start date alone leaves the first index's key
    // unchanged, which is why the second is needed. The value is meant to be compared for equality
    // with an earlier one.
    return (uint64_t(FIndexEleveGenreFinRessource->Version()) << 32) | FIndexEleveDebut->Version();
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDEleveDeGenre(TypeGenreRessource AGenre,
                                                                    uint32_t AEleve) const {
    // The index has no field after genre and pupil, so the result must not be taken as sorted by
    // date.
    const TypeRelation cle = Cle(AGenre, 0, AEleve, 0.0);
    return FIndexGenreEleve->NumerosDeCle(&cle, 2);
}

bool TXiRelationRessourceEleve::RelationRencontreDates(uint32_t ARelation, TDateTime ADebut,
                                                       TDateTime AFin) const {
    const TypeRelation *r = Get(ARelation);
    return r && Rencontre(*r, ADebut, AFin);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDEleveEntreDates(uint32_t AEleve,
                                                                       TypeGenreRessource AGenre,
                                                                       TDateTime ADebut,
                                                                       TDateTime AFin) const {
    // ADebut goes into the key's end field: memberships that ended before the period are jumped
    // over, while the two compared fields keep the walk within the pupil and genre.
    return RelationsSurDates(*FIndexEleveGenreFinRessource, Cle(AGenre, 0, AEleve, ADebut), 3, 2,
                             ADebut, AFin);
}

TCardinalDynArray
TXiRelationRessourceEleve::RelationsDEleveEntreDatesTousGenres(uint32_t AEleve, TDateTime ADebut,
                                                               TDateTime AFin) const {
    // Just the pupil is compared, so the genre in the key is a filler with no effect. The end date
    // can't shorten this walk, because genre comes before it in the index; the pupil's rows are
    // visited from the first one.
    return RelationsSurDates(*FIndexEleveGenreFinRessource,
                             Cle(TypeGenreRessource::Professeur, 0, AEleve, 0.0), 1, 1, ADebut,
                             AFin);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeRessourceEntreDates(
    TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const {
    // Rows come by end date, then pupil. A pupil who left and came back within the period appears
    // once for each membership.
    return RelationsSurDates(*FIndexRessourceFinEleve, Cle(AGenre, ARessource, 0, ADebut), 3, 2,
                             ADebut, AFin);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeGenreEntreDates(TypeGenreRessource AGenre,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) const {
    // With only the genre fixed, the walk visits the genre's whole set of rows, however short the
    // period is.
    return RelationsSurDates(*FIndexRessourceFinEleve, Cle(AGenre, 0, 0, 0.0), 1, 1, ADebut, AFin);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDEleveEtRessourceEntreDates(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
    TDateTime AFin) const {
    // The pupil is known here, so the unique index serves: its end date comes fourth, right after
    // the three fixed fields.
    return RelationsSurDates(*FIndexRessourceEleveFin, Cle(AGenre, ARessource, AEleve, ADebut), 4,
                             3, ADebut, AFin);
}

bool TXiRelationRessourceEleve::EleveEstDansRessourceEntreDates(uint32_t AEleve,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ARessource,
                                                                TDateTime ADebut,
                                                                TDateTime AFin) const {
    return !RelationsSurDates(*FIndexRessourceEleveFin, Cle(AGenre, ARessource, AEleve, ADebut), 4,
                              3, ADebut, AFin, true)
                .isEmpty();
}

bool TXiRelationRessourceEleve::EleveAUneClasseEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin) const {
    // Memberships in parts or groups don't count: the key fixes the genre to Classe.
    return !RelationsSurDates(*FIndexEleveGenreFinRessource,
                              Cle(TypeGenreRessource::Classe, 0, AEleve, ADebut), 3, 2, ADebut,
                              AFin, true)
                .isEmpty();
}

TCardinalDynArray TXiRelationRessourceEleve::RessourcesDEleveEntreDates(TypeGenreRessource AGenre,
                                                                        uint32_t AEleve,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) const {
    TCardinalDynArray r;
    Parcourir(*FIndexEleveGenreFinRessource, Cle(AGenre, 0, AEleve, ADebut), 3, 2,
              [&](uint32_t, const TypeRelation &ARelation) {
                  if (Rencontre(ARelation, ADebut, AFin)) r.append(ARelation.NumeroRessource);
                  return true;
              });
    // The walk gives resources by end date, and the same one again if the pupil has two periods in
    // it, so sorting and removing repeats is what keeps the order promised to callers.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRelationRessourceEleve::ElevesDeRessourceEntreDates(uint32_t ARessource,
                                                                         TypeGenreRessource AGenre,
                                                                         TDateTime ADebut,
                                                                         TDateTime AFin) const {
    TCardinalDynArray r;
    Parcourir(*FIndexRessourceFinEleve, Cle(AGenre, ARessource, 0, ADebut), 3, 2,
              [&](uint32_t, const TypeRelation &ARelation) {
                  if (Rencontre(ARelation, ADebut, AFin)) r.append(ARelation.NumeroEleve);
                  return true;
              });
    // As above, the walk order is by end date and a returning pupil is met more than once.
    TrierSansDoublons(r);
    return r;
}

QList<TypeGenreRessourceEtNumero> TXiRelationRessourceEleve::RessourcesDEleveADate(
    uint32_t AEleve, std::span<const TypeGenreRessource> AGenres, TDateTime ADate) const {
    // The single date serves as both bounds. Within a genre, entries follow the end date, and
    // repeats are kept: a genre listed twice in AGenres gives its resources twice.
    QList<TypeGenreRessourceEtNumero> r;
    for (const TypeGenreRessource genre : AGenres)
        for (const uint32_t n : RelationsDEleveEntreDates(AEleve, genre, ADate, ADate))
            r.append({genre, Get(n)->NumeroRessource});
    return r;
}

TCardinalDynArray
TXiRelationRessourceEleve::RelationsDeGenreIncoherentes(TypeGenreRessource AGenre) const {
    TCardinalDynArray r;
    Parcourir(*FIndexRessourceFinEleve, Cle(AGenre, 0, 0, 0.0), 1, 1,
              [&](uint32_t ANumero, const TypeRelation &ARelation) {
                  // Equal dates are a valid one-day membership and are not reported.
                  if (ARelation.DateDebut > ARelation.DateFin) r.append(ANumero);
                  return true;
              });
    return r;
}

bool TXiRelationRessourceEleve::EstRelationPartieGaev(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    // The genre must be tested before asking FParties: NumeroRessource is a part number only for
    // PartieDivision, and a class or group could carry the same number.
    return r && r->GenreRessource == TypeGenreRessource::PartieDivision &&
           FParties.EstDePartitionGaev(r->NumeroRessource);
}

bool TXiRelationRessourceEleve::EstRelationPartieGenereeParEleve(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreRessource == TypeGenreRessource::PartieDivision &&
           FParties.EstGenereeParEleve(r->NumeroRessource);
}

// Each row of the first part must have a twin in the second with the same pupil, end and start. As
// pupil and end are unique within a part, different rows have different twins, so equal counts
// then prove that the second part has nothing more. With pupils 4 and 5 against 4, 5 and 6, the
// loop passes but 3 differs from 2 and the answer is false. Two empty parts are equal.
bool TXiRelationRessourceEleve::PartiesOntMemesEleves(uint32_t APartie1, uint32_t APartie2) const {
    const TypeRelation cle1 = Cle(TypeGenreRessource::PartieDivision, APartie1, 0, 0.0);
    const TCardinalDynArray relations1 = FIndexRessourceEleveFin->NumerosDeCle(&cle1, 2);
    for (const uint32_t n : relations1) {
        const TypeRelation &r1 = *Get(n);
        const uint32_t n2 = NumeroRelation(TypeGenreRessource::PartieDivision, APartie2,
                                           r1.NumeroEleve, r1.DateFin);
        // The key already matched pupil and end, leaving the start to compare. The test for 0 must
        // stay first, since there is no row to read without a twin.
        if (n2 == 0 || Get(n2)->DateDebut != r1.DateDebut) return false;
    }
    const TypeRelation cle2 = Cle(TypeGenreRessource::PartieDivision, APartie2, 0, 0.0);
    return FIndexRessourceEleveFin->NombreDeCle(&cle2, 2) == relations1.size();
}

/*
 * Stores which subjects a pupil takes in a given year, with an order and an election modality for
 * each link, and answers queries by pupil, subject, year or order. Lookups fill a key with Cle and
 * use the index whose leading fields match the known values. ParcourirParOrdre is the walk behind
 * the per-pupil lists; the methods on several pupils build on those lists one pupil at a time.
 * Relation numbers are the common currency: index searches yield them, and Get turns them into
 * rows from which the subject, order or modality is read.
 */
#include "school/cours/RelationMatiereEleve.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationMatiereEleve;

namespace {
// The defaults let a caller fill just the fields its index compares. A defaulted 0 or SansModalite
// is a filler in a prefix search, but a real value to match when the field is among those
// compared.
TypeLien Cle(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere = 0, uint32_t AOrdre = 0,
             TypeModaliteDElection AModalite = SansModalite) {
    TypeLien cle{};
    cle.GenreAnnee = AAnnee;
    cle.NumeroEleve = AEleve;
    cle.NumeroMatiere = AMatiere;
    cle.Ordre = AOrdre;
    cle.ModaliteDElection = AModalite;
    return cle;
}
} // namespace

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve &AEleves, TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiRelationMatiereEleve"_s), FEleves(AEleves), FMatieres(AMatieres) {
    // The modality is part of this key, so one pupil can have several rows for the same subject in
    // a year. Methods that return subjects or count rows have to allow for that.
    FIndexAnneeEleveMatiereModalite = CreerIndex(
        true, {u"GenreAnnee"_s, u"NumeroEleve"_s, u"NumeroMatiere"_s, u"ModaliteDElection"_s});
    // Sorted by order within one pupil and year, as ParcourirParOrdre requires.
    FIndexAnneeEleveOrdre = CreerIndex(true, {u"GenreAnnee"_s, u"NumeroEleve"_s, u"Ordre"_s});
    FIndexAnneeMatiereEleve =
        CreerIndex(false, {u"GenreAnnee"_s, u"NumeroMatiere"_s, u"NumeroEleve"_s});
    FIndexMatiereAnneeEleveOrdre =
        CreerIndex(false, {u"NumeroMatiere"_s, u"GenreAnnee"_s, u"NumeroEleve"_s, u"Ordre"_s});
    FIndexAnneeOrdre = CreerIndex(false, {u"GenreAnnee"_s, u"Ordre"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    // The two proposed indexes begin with NumeroMatiere and NumeroEleve, the columns of the two
    // references declared below.
    Referencements().ProposerIndex(*FIndexMatiereAnneeEleveOrdre);
    Referencements().ProposerIndex(*FIndexEleve);
}

void TXiRelationMatiereEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
}

void TXiRelationMatiereEleve_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When the empty subject has number 0 there is nothing to forbid, and the declaration is
    // skipped.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
}

uint32_t TXiRelationMatiereEleve::NumeroRelation(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                                 uint32_t AMatiere,
                                                 TypeModaliteDElection AModalite) const {
    // The order passed is a filler: this index has no Ordre field, and its four fields are year,
    // pupil, subject and modality.
    const TypeLien cle = Cle(AAnnee, AEleve, AMatiere, 0, AModalite);
    return FIndexAnneeEleveMatiereModalite->NumeroDeCle(&cle);
}

uint32_t TXiRelationMatiereEleve::NumeroRelationDOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                                       uint32_t AOrdre) const {
    const TypeLien cle = Cle(AAnnee, AEleve, 0, AOrdre);
    return FIndexAnneeEleveOrdre->NumeroDeCle(&cle);
}

uint32_t TXiRelationMatiereEleve::NumeroRelationDeMatiereDOrdre(TypeGenreAnnee AAnnee,
                                                                uint32_t AEleve, uint32_t AMatiere,
                                                                uint32_t AOrdre) const {
    const TypeLien cle = Cle(AAnnee, AEleve, AMatiere, AOrdre);
    // All four fields of this index are compared, so the row must have both this subject and this
    // order. The modality stays at its default and is not part of the index.
    return FIndexMatiereAnneeEleveOrdre->NumeroDeCle(&cle);
}

uint32_t TXiRelationMatiereEleve::PremiereRelationDeLEleveEtMatiere(TypeGenreAnnee AAnnee,
                                                                    uint32_t AEleve,
                                                                    uint32_t AMatiere) const {
    const TypeLien cle = Cle(AAnnee, AEleve, AMatiere);
    // Stops the comparison after year, pupil and subject, so a row matches whatever its modality.
    return FIndexAnneeEleveMatiereModalite->NumeroDeCle(&cle, 3);
}

uint32_t TXiRelationMatiereEleve::NumeroMatiereDeRelation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroMatiere);
}

uint32_t TXiRelationMatiereEleve::OrdreDeRelation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::Ordre);
}

// Chains two lookups: the order gives a relation number, and the relation gives its subject. When
// no relation has that order, the result is the fallback of ChampOu.
uint32_t TXiRelationMatiereEleve::MatiereDOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                                uint32_t AOrdre) const {
    return NumeroMatiereDeRelation(NumeroRelationDOrdre(AAnnee, AEleve, AOrdre));
}

TypeModaliteDElection TXiRelationMatiereEleve::ModaliteDElection(TypeGenreAnnee AAnnee,
                                                                 uint32_t AEleve, uint32_t AMatiere,
                                                                 uint32_t AOrdre) const {
    // SansModalite is the value returned when no row matches, which LibelleModaliteDElection
    // relies on to produce an empty label.
    return ChampOu(Get(NumeroRelationDeMatiereDOrdre(AAnnee, AEleve, AMatiere, AOrdre)),
                   &TypeLien::ModaliteDElection, SansModalite);
}

QString TXiRelationMatiereEleve::LibelleModaliteDElection(TypeGenreAnnee AAnnee, uint32_t AEleve,
                                                          uint32_t AMatiere,
                                                          uint32_t AOrdre) const {
    const TypeModaliteDElection modalite = ModaliteDElection(AAnnee, AEleve, AMatiere, AOrdre);
    // Two values give no label: SansModalite, also received when the link does not exist, and
    // Sans. Other values are shown as their code in parentheses.
    if (modalite == SansModalite || modalite == Sans) return QString();
    return u"("_s + CodeModaliteDElection(modalite) + u")"_s;
}

TCardinalDynArray TXiRelationMatiereEleve::RelationsDeLEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeLien::NumeroEleve, AEleve);
}

TCardinalDynArray TXiRelationMatiereEleve::RelationsDeLaMatiere(uint32_t AMatiere) const {
    // One field compared on an index led by the subject, so the rows of every year are returned.
    return NumerosDeChamp(*FIndexMatiereAnneeEleveOrdre, &TypeLien::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiRelationMatiereEleve::RelationsDeLaMatiereDAnnee(uint32_t AMatiere,
                                                                      TypeGenreAnnee AAnnee) const {
    const TypeLien cle = Cle(AAnnee, 0, AMatiere);
    // Compares year and subject; pupil 0 is a filler. The remaining index field sorts the rows by
    // pupil, and a pupil with several rows for the subject appears several times.
    return FIndexAnneeMatiereEleve->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationMatiereEleve::RelationsDeLEleveEtMatiere(TypeGenreAnnee AAnnee,
                                                                      uint32_t AEleve,
                                                                      uint32_t AMatiere) const {
    const TypeLien cle = Cle(AAnnee, AEleve, AMatiere);
    return FIndexAnneeEleveMatiereModalite->NumerosDeCle(&cle, 3);
}

// Walks one pupil's rows of one year in ascending order, starting at AOrdre. For rows of orders 1,
// 2 and 4, a start at 2 returns those of 2 and 4, or just that of 2 with AMemeOrdre. A start at 3
// with AMemeOrdre meets 4 first and returns nothing.
TCardinalDynArray TXiRelationMatiereEleve::ParcourirParOrdre(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                                             uint32_t AOrdre,
                                                             bool AMemeOrdre) const {
    const TypeLien cle = Cle(AAnnee, AEleve, 0, AOrdre);
    TCardinalDynArray r;
    TParcoursIndex parcours;
    parcours.InitSurCle(*FIndexAnneeEleveOrdre, &cle);
    while (parcours.Suivant()) {
        const TypeLien &lien = *Get(parcours.Numero);
        // The index continues with other pupils and years after this one; since it is sorted, the
        // first foreign row ends the search.
        if (lien.GenreAnnee != AAnnee || lien.NumeroEleve != AEleve) break;
        if (AMemeOrdre && lien.Ordre != AOrdre) break;
        r.append(parcours.Numero);
    }
    return r;
}

TCardinalDynArray TXiRelationMatiereEleve::RelationsDeLEleveDAnnee(uint32_t AEleve,
                                                                   TypeGenreAnnee AAnnee) const {
    // Order 0 is the lowest unsigned value, so the walk begins at the pupil's first row of the
    // year.
    return ParcourirParOrdre(AEleve, AAnnee, 0, false);
}

TCardinalDynArray
TXiRelationMatiereEleve::RelationsDeLEleveAPartirDeLOrdre(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                                          uint32_t APremierOrdre) const {
    return ParcourirParOrdre(AEleve, AAnnee, APremierOrdre, false);
}

int32_t TXiRelationMatiereEleve::NombreRelationsDeLaMatiereDAnnee(uint32_t AMatiere,
                                                                  TypeGenreAnnee AAnnee) const {
    // Counts rows, not pupils: two rows of one pupil for this subject count as 2.
    return int32_t(RelationsDeLaMatiereDAnnee(AMatiere, AAnnee).size());
}

// Keeps the first occurrence of each subject, so the result follows the pupil's orders and not the
// subject numbers. Subjects 8, 5, 8 at orders 1, 2, 3 give 8, 5.
TCardinalDynArray TXiRelationMatiereEleve::MatieresDeLEleve(uint32_t AEleve,
                                                            TypeGenreAnnee AAnnee) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeLEleveDAnnee(AEleve, AAnnee))
        if (const uint32_t matiere = Get(n)->NumeroMatiere; !r.contains(matiere)) r.append(matiere);
    return r;
}

int32_t TXiRelationMatiereEleve::NombreMatieresDeLEleve(uint32_t AEleve,
                                                        TypeGenreAnnee AAnnee) const {
    return int32_t(MatieresDeLEleve(AEleve, AAnnee).size());
}

TCardinalDynArray TXiRelationMatiereEleve::MatieresDeLEleveDOrdre(uint32_t AEleve,
                                                                  TypeGenreAnnee AAnnee,
                                                                  uint32_t AOrdre) const {
    // Order 0 means no filter: the exact match is switched off and the walk covers the whole year.
    // A non-zero order keeps the rows of that order alone.
    TCardinalDynArray r = ParcourirParOrdre(AEleve, AAnnee, AOrdre, AOrdre != 0);
    // The list holds relation numbers until this loop overwrites each with its subject in place.
    // Unlike MatieresDeLEleve, it keeps duplicates.
    for (uint32_t &n : r) n = Get(n)->NumeroMatiere;
    return r;
}

TypeEnsembleCardinal TXiRelationMatiereEleve::MatieresDesEleves(std::span<const uint32_t> AEleves,
                                                                TypeGenreAnnee AAnnee) const {
    TypeEnsembleCardinal r;
    // A pupil's subjects come sorted by order rather than by number, hence the addition meant for
    // unsorted lists. The set merges subjects shared between pupils.
    for (const uint32_t eleve : AEleves) r.AddNotSorted(MatieresDeLEleve(eleve, AAnnee));
    return r;
}

TypeEnsembleCardinal
TXiRelationMatiereEleve::MatieresDesElevesDOrdre(std::span<const uint32_t> AEleves,
                                                 TypeGenreAnnee AAnnee, uint32_t AOrdre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t eleve : AEleves)
        r.AddNotSorted(MatieresDeLEleveDOrdre(eleve, AAnnee, AOrdre));
    return r;
}

TypeEnsembleCardinal TXiRelationMatiereEleve::MatieresDAnnee(TypeGenreAnnee AAnnee) const {
    TypeEnsembleCardinal r;
    // Only the year is compared, so this index serves to list the rows of the year, and the set
    // reduces them to distinct subjects.
    for (const uint32_t n : NumerosDeChamp(*FIndexAnneeOrdre, &TypeLien::GenreAnnee, AAnnee, 1))
        r.Add(Get(n)->NumeroMatiere);
    return r;
}

TypeEnsembleCardinal TXiRelationMatiereEleve::ElevesDeLaMatiere(uint32_t AMatiere,
                                                                TypeGenreAnnee AAnnee,
                                                                uint32_t AOrdre) const {
    TypeEnsembleCardinal r;
    // The order is not in the index used, so it is tested row by row; 0 accepts every order. The
    // set keeps a pupil with several matching rows once.
    for (const uint32_t n : RelationsDeLaMatiereDAnnee(AMatiere, AAnnee))
        if (const TypeLien &lien = *Get(n); AOrdre == 0 || lien.Ordre == AOrdre)
            r.Add(lien.NumeroEleve);
    return r;
}

int32_t TXiRelationMatiereEleve::NombreElevesAvecMatiere(uint32_t AMatiere,
                                                         std::span<const uint32_t> AEleves,
                                                         TypeGenreAnnee AAnnee) const {
    int32_t r = 0;
    // Counts entries of AEleves: a pupil with several rows for the subject adds 1, but a pupil
    // listed twice adds 2.
    for (const uint32_t eleve : AEleves)
        if (MatieresDeLEleve(eleve, AAnnee).contains(AMatiere)) ++r;
    return r;
}

bool TXiRelationMatiereEleve::UnEleveAUneMatiere(std::span<const uint32_t> AEleves,
                                                 TypeGenreAnnee AAnnee) const {
    // Returns at the first pupil with a subject; an empty list gives false.
    for (const uint32_t eleve : AEleves)
        if (NombreMatieresDeLEleve(eleve, AAnnee) > 0) return true;
    return false;
}

TypeEnsembleCardinal TXiRelationMatiereEleve::ElevesSansMatiere(std::span<const uint32_t> AEleves,
                                                                TypeGenreAnnee AAnnee) const {
    TypeEnsembleCardinal r;
    for (const uint32_t eleve : AEleves)
        if (NombreMatieresDeLEleve(eleve, AAnnee) == 0) r.Add(eleve);
    return r;
}

// Returns 0 when none of the pupils has a row in the year, so 0 does not prove that a row exists.
uint32_t TXiRelationMatiereEleve::OrdreMaximum(std::span<const uint32_t> AEleves,
                                               TypeGenreAnnee AAnnee) const {
    uint32_t r = 0;
    for (const uint32_t eleve : AEleves)
        for (const uint32_t n : RelationsDeLEleveDAnnee(eleve, AAnnee))
            r = std::max(r, Get(n)->Ordre);
    return r;
}

// Tells whether one of the pupils has one of the subjects at APremierOrdre or later. For a pupil
// with subject 5 at order 1 and subject 9 at order 3, searching 5 from order 2 gives false, and
// searching 9 gives true. An empty list of pupils or subjects gives false.
bool TXiRelationMatiereEleve::MatieresDesElevesAPartirDeLOrdre(std::span<const uint32_t> AEleves,
                                                               std::span<const uint32_t> AMatieres,
                                                               uint32_t APremierOrdre,
                                                               TypeGenreAnnee AAnnee) const {
    // One walk of each pupil's rows from the first rank on: a stored rank, however large,
    // costs one row, not one pass over the pupils per rank below it.
    for (const uint32_t eleve : AEleves)
        for (const uint32_t n : RelationsDeLEleveAPartirDeLOrdre(eleve, AAnnee, APremierOrdre))
            if (std::ranges::find(AMatieres, Get(n)->NumeroMatiere) != AMatieres.end()) return true;
    return false;
}

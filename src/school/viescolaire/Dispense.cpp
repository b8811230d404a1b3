/*
 * Stores pupils' exemptions from subjects over closed intervals of year places and answers which
 * ones apply to a pupil, a subject, an author or a span. Most pupil queries rest on the index by
 * pupil, subject and last place: its first field gives a pupil's rows, its full key gives a
 * starting point for a span, and its order puts rows of one pupil and subject side by side.
 * Queries over all pupils go through FPlages with two place indexes.
 */
#include "school/viescolaire/Dispense.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/PlacesAnnee.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiDispense::TXiDispense(TXiEleve &AEleves, TXiMatiere &AMatieres, TXiPersonnel &APersonnels,
                         TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiDispense"_s), FEleves(AEleves), FMatieres(AMatieres),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FPlages(*this) {
    // Refuses only an identical interval for the same pupil and subject. 10-20 and 10-25 can
    // coexist, which is why DispensesSuperposees has something to look for.
    FIndexUnique =
        CreerIndex(true, {u"NumeroEleve"_s, u"NumeroMatiere"_s, u"PlaceDebut"_s, u"PlaceFin"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    // This index and the next serve as a pair in DispensesSurPlaces, one ordered by first place
    // and the other by last place.
    FIndexPlaces = CreerIndex(false, {u"PlaceDebut"_s, u"PlaceFin"_s});
    FIndexPlaceFin = CreerIndex(false, {u"PlaceFin"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexEleveMatiereFin =
        CreerIndex(false, {u"NumeroEleve"_s, u"NumeroMatiere"_s, u"PlaceFin"_s});
    Referencements().ProposerIndex(*FIndexMatiere);
    Referencements().ProposerIndex(*FIndexAuteur);
    Referencements().ProposerIndex(*FIndexEleveMatiereFin);
}

void TXiDispense::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    // The author may belong to different tables, so the reference goes through GenreIndividu
    // rather than a fixed table.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false);
}

TCardinalDynArray TXiDispense::DispensesDEleve(uint32_t AEleve) const {
    // Matching the first key field alone leaves the rows ordered by the other two, subject then
    // last place.
    return NumerosDeChamp(*FIndexEleveMatiereFin, &TypeDispense::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiDispense::DispensesDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeDispense::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiDispense::DispensesDAuteur(uint32_t AIndividu,
                                                TypeGenreIndividuAuteur AGenre) const {
    TypeDispense cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexAuteur->NumerosDeCle(&cle);
}

uint32_t TXiDispense::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDispense::NumeroEleve);
}

uint32_t TXiDispense::GetNumeroMatiere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDispense::NumeroMatiere);
}

TCardinalDynArray TXiDispense::DispensesDEleveEtMatiereSurPlaces(uint32_t AEleve, uint32_t AMatiere,
                                                                 uint32_t APlaceDebut,
                                                                 uint32_t APlaceFin) const {
    // The walk does not stop at the first exemption starting after the span: one ending
    // later may start earlier (10-50 after 30-40 covers 20-25).
    TypeDispense cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroMatiere = AMatiere;
    // Starts at the first row ending at or after APlaceDebut; rows that end earlier cannot meet
    // the span and are never read.
    cle.PlaceFin = APlaceDebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexEleveMatiereFin, &cle);
    while (p.Suivant()) {
        const TypeDispense &r = *Get(p.Numero);
        // The walk has no upper bound of its own: past the last row of this pupil and subject, the
        // index goes on with another pair.
        if (r.NumeroEleve != AEleve || r.NumeroMatiere != AMatiere) break;
        // The end is already settled by the starting key, so only the start is tested. With
        // APlaceDebut 30 and APlaceFin 20, 15-35 is kept because it covers the gap, while 25-35 is
        // dropped since 25 > 20.
        if (r.PlaceDebut <= APlaceFin) resultat.append(p.Numero);
    }
    return resultat;
}

TCardinalDynArray TXiDispense::DispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                                        uint32_t APlaceFin) const {
    TCardinalDynArray resultat;
    // Filtering the pupil's whole list keeps its order; the subject is not fixed here, so the last
    // place cannot serve as a starting point.
    for (const uint32_t n : DispensesDEleve(AEleve)) {
        const TypeDispense &r = *Get(n);
        if (PlagesSeRencontrent(r.PlaceDebut, r.PlaceFin, APlaceDebut, APlaceFin))
            resultat.append(n);
    }
    return resultat;
}

TCardinalDynArray TXiDispense::DispensesSurPlaces(uint32_t APlaceDebut, uint32_t APlaceFin) const {
    // The predicate accepts every row, leaving the interval as the sole criterion.
    TCardinalDynArray resultat =
        FPlages.Rencontrant(*FIndexPlaces, *FIndexPlaceFin, APlaceDebut, APlaceFin,
                            [](const TypeDispense &) { return true; });
    // Callers are promised increasing numbers, whatever order the interval search produced.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiDispense::DispensesSuperposees() const {
    // Rows of one pupil and subject are neighbours in the last-place key: each group is
    // compared pair by pair, as few rows as before.
    TypeEnsembleCardinal resultat;
    const TCardinalDynArray tous = FIndexEleveMatiereFin->Numeros();
    for (qsizetype debut = 0; debut < tous.size();) {
        const TypeDispense &premier = *Get(tous[debut]);
        // The group is the half-open range from debut to fin; it always holds at least its first
        // row, so the outer loop advances.
        qsizetype fin = debut + 1;
        while (fin < tous.size()) {
            const TypeDispense &r = *Get(tous[fin]);
            if (r.NumeroEleve != premier.NumeroEleve || r.NumeroMatiere != premier.NumeroMatiere)
                break;
            ++fin;
        }
        // Each pair is compared once, since j starts after i: a group of four rows costs six
        // comparisons, a group of one costs none.
        for (qsizetype i = debut; i < fin; ++i) {
            const TypeDispense &e = *Get(tous[i]);
            for (qsizetype j = i + 1; j < fin; ++j) {
                const TypeDispense &f = *Get(tous[j]);
                if (PlagesSeTouchent(e.PlaceDebut, e.PlaceFin, f.PlaceDebut, f.PlaceFin)) {
                    // Both rows of the pair are reported. The set keeps a row that meets several
                    // others from appearing twice.
                    resultat.Add(tous[i]);
                    resultat.Add(tous[j]);
                }
            }
        }
        debut = fin;
    }
    return resultat.Items();
}

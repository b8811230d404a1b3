/*
 * Answers lookups on the observations given to pupils: by pupil, kind, author, punishment or range
 * of places. The constructor builds the indexes and the queries read them without changing a row.
 * The pupil queries bounded by places share one walk, ParcourirEleveEntrePlaces, and differ in
 * what their callback keeps. The table of kinds is consulted where a row alone cannot answer: for
 * the genre of a kind, and for the kind meant for the parents.
 */
#include "school/viescolaire/ObservationIndividuEleve.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/Punition.h"

using namespace Qt::StringLiterals;

using TypeLigne = TypeObservationIndividuEleve;

TXiObservationIndividuEleve_Base::TXiObservationIndividuEleve_Base(TXiEleve &AEleves,
                                                                   TXiObservation &AObservations,
                                                                   TXiPersonnel &, TXiProfesseur &,
                                                                   TXiPunition &APunitions)
    : TXiClientServeur(u"TXiObservationIndividuEleve"_s), FEleves(AEleves),
      FObservations(AObservations), FPunitions(APunitions) {
    // Field order decides what an index can serve: place first gives a range of places across
    // pupils, pupil first gives one pupil's rows already sorted by place.
    FIndexPlaceEleve = CreerIndex(false, {u"Place"_s, u"NumeroEleve"_s});
    FIndexElevePlace = CreerIndex(false, {u"NumeroEleve"_s, u"Place"_s});
    FIndexObservation = CreerIndex(false, {u"NumeroObservation"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexPunition = CreerIndex(false, {u"NumeroPunition"_s});
    // FIndexPlaceEleve is left out: it starts with Place, which refers to no other table, while
    // these four start with the fields of a declared reference.
    for (auto *index : {FIndexElevePlace, FIndexObservation, FIndexAuteur, FIndexPunition})
        Referencements().ProposerIndex(*index);
}

void TXiObservationIndividuEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The flag follows whether the field may be 0: false for the pupil and the kind, true for the
    // punishment and the author.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroObservation"_s}, &FObservations, false);
    DeclarerReferencement({u"NumeroPunition"_s}, &FPunitions, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

TCardinalDynArray TXiObservationIndividuEleve::ObservationsDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexElevePlace, &TypeLigne::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiObservationIndividuEleve::ObservationsDeObservation(uint32_t AObservation) const {
    return NumerosDeChamp(*FIndexObservation, &TypeLigne::NumeroObservation, AObservation);
}

TCardinalDynArray
TXiObservationIndividuEleve::ObservationsDeAuteur(uint32_t AIndividu,
                                                  TypeGenreIndividuAuteur AGenre) const {
    // Both fields are needed: number 12 of GIA_Professeur and number 12 of GIA_Personnel are two
    // different authors.
    TypeLigne cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray TXiObservationIndividuEleve::ObservationsDePunition(uint32_t APunition) const {
    return NumerosDeChamp(*FIndexPunition, &TypeLigne::NumeroPunition, APunition);
}

TypeEnsembleCardinal
TXiObservationIndividuEleve::ObservationsEntrePlaces(uint32_t APremiere, uint32_t ADerniere) const {
    TypeEnsembleCardinal r;
    TypeLigne cle{};
    cle.Place = APremiere;
    TParcoursIndex p;
    p.InitSurCle(*FIndexPlaceEleve, &cle, 1);
    while (p.Suivant()) {
        // Rows come by rising place, so the first one past the end closes the range. For 10 to 20
        // with rows at 8, 10, 20 and 21, the walk keeps 10 and 20 and stops at 21.
        if (Get(p.Numero)->Place > ADerniere) break;
        r.Add(p.Numero);
    }
    return r;
}

// Hands AGarder each row of the pupil in the range; what AGarder returns is ignored, so a callback
// that filters must do so itself.
template <class Garder>
void TXiObservationIndividuEleve::ParcourirEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                            uint32_t ADerniere,
                                                            const Garder &AGarder) const {
    TypeLigne cle{};
    cle.NumeroEleve = AEleve;
    cle.Place = APremiere;
    TParcoursIndex p;
    p.InitSurCle(*FIndexElevePlace, &cle);
    while (p.Suivant()) {
        const TypeLigne &r = *Get(p.Numero);
        // Two ends are possible. For pupil 7 and places 10 to 20, a row (7, 25) stops on the
        // place; if pupil 7 has no later row, the next one may be (8, 3), which only the pupil
        // test stops.
        if (r.NumeroEleve != AEleve || r.Place > ADerniere) break;
        AGarder(p.Numero, r);
    }
}

TypeEnsembleCardinal
TXiObservationIndividuEleve::ObservationsDeEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                            uint32_t ADerniere) const {
    TypeEnsembleCardinal r;
    ParcourirEleveEntrePlaces(AEleve, APremiere, ADerniere,
                              [&](uint32_t ANumero, const TypeLigne &) { r.Add(ANumero); });
    return r;
}

TypeListeCardinal TXiObservationIndividuEleve::ObservationsDeEleveEtObservation(
    uint32_t AEleve, uint32_t AObservation, uint32_t APremiere, uint32_t ADerniere) const {
    TypeListeCardinal r;
    ParcourirEleveEntrePlaces(AEleve, APremiere, ADerniere,
                              [&](uint32_t ANumero, const TypeLigne &ALigne) {
                                  if (ALigne.NumeroObservation == AObservation) r.Add(ANumero);
                              });
    return r;
}

TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsDeEleveDuGenre(
    uint32_t AEleve, TypeGenreObservationVS AGenre, uint32_t APremiere, uint32_t ADerniere) const {
    // A row holds its kind but not the genre, so the kinds of the genre are fetched once, before
    // the walk.
    const TypeEnsembleCardinal genres = FObservations.ObservationsDuGenre(AGenre);
    TypeEnsembleCardinal r;
    ParcourirEleveEntrePlaces(AEleve, APremiere, ADerniere,
                              [&](uint32_t ANumero, const TypeLigne &ALigne) {
                                  if (genres.Contains(ALigne.NumeroObservation)) r.Add(ANumero);
                              });
    return r;
}

// AEtat is left untouched when the row is missing, so read it only after a true result.
bool TXiObservationIndividuEleve::EtatVerrouillage(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                                   uint32_t AIndividu, int32_t &AEtat) const {
    const TypeLigne *r = Get(ANumero);
    if (!r) return false;
    if (AGenre != GIA_Administratif) {
        // Tested before the author: once the family has seen it, even its own author gets 1, and
        // so does a colleague who would otherwise get 2.
        if (r->DTVisuWeb > 0)
            AEtat = 1;
        else if (r->GenreIndividu != AGenre || r->NumeroIndividu != AIndividu)
            AEtat = 2;
        else
            AEtat = 0;
    } else {
        // The administration is not stopped by the family's viewing, nor by another author, except
        // when both of these conditions hold.
        const bool parentsParProfesseur =
            r->NumeroObservation == FObservations.NumeroObservationParents() &&
            r->GenreIndividu == GIA_Professeur;
        AEtat = parentsParProfesseur ? 2 : 0;
    }
    return true;
}

uint32_t TXiObservationIndividuEleve::NumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLigne::NumeroEleve);
}

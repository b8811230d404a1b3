/*
 * Stores the absences of resources, each with a genre, a number, a motive and a range of places,
 * and searches them by resource, motive, training session or place. A resource is identified by
 * genre and number together, so searches on one set both fields. Most range searches position a
 * walk on an index key, then test each row, because the walk goes on past the rows that match the
 * key. The order of the index fields therefore decides where a walk may start and when it may
 * stop.
 */
#include "school/enseignements/AbsenceRessource.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// These three genres are treated alike by EstAbsenceClasseAvecAccompagnateurs.
bool EstGenreAbsenceDeClasse(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
           AGenre == TypeGenreRessource::PartieDivision;
}

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(
    TXiClasse &AClasses, TXiMotifAbsenceRessource &AMotifs, TXiPartieDeClasse &AParties,
    TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiClientServeur_ &ASessionsDeStage)
    : TXiClientServeur(u"TXiAbsenceRessource"_s), FClasses(AClasses), FMotifs(AMotifs),
      FParties(AParties), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FSessionsDeStage(ASessionsDeStage) {
    // Unique: a resource may have two absences starting at the same place only if their motives
    // differ.
    FIndexRessourceMotifDebut = CreerIndex(
        true, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroMotif"_s, u"PlaceDebut"_s});
    // The start comes before the motive here, so one resource's absences are read in order of time
    // whatever their motive.
    FIndexRessourceDebutMotif = CreerIndex(
        false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"PlaceDebut"_s, u"NumeroMotif"_s});
    // Lets a search skip the absences of a resource that ended before a given place.
    FIndexRessourceFin =
        CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"PlaceFin"_s});
    FIndexGenreDebut = CreerIndex(false, {u"GenreRessource"_s, u"PlaceDebut"_s});
    FIndexGenreFin = CreerIndex(false, {u"GenreRessource"_s, u"PlaceFin"_s});
    FIndexSessionRessource =
        CreerIndex(false, {u"NumeroSessionDeStage"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexMotif = CreerIndex(false, {u"NumeroMotif"_s});
    // Only these three are proposed for the references; the others serve searches by place.
    for (auto *index : {FIndexRessourceMotifDebut, FIndexSessionRessource, FIndexMotif})
        Referencements().ProposerIndex(*index);
}

void TXiAbsenceRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMotif"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroSessionDeStage"_s}, &FSessionsDeStage, true);
    // NumeroRessource has no single target table: GenreRessource tells which one it refers to.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiAbsenceRessource_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // The reserved numbers are read at the time of this call, so the three tables must already
    // know them.
    const std::pair<TypeGenreRessource, uint32_t> reserves[] = {
        {TypeGenreRessource::Classe, FClasses.NumeroClasseVide()},
        {TypeGenreRessource::Professeur, FProfesseurs.PremierProfesseurReserve()},
        {TypeGenreRessource::PartieDivision, FParties.NumeroPartieParDefaut()}};
    // A zero means there is nothing to reserve. A number is forbidden for its own genre only, so
    // the same number remains usable under another genre.
    for (const auto &[genre, numero] : reserves)
        if (numero != 0)
            DeclarerValeurInterditeParGenre(u"NumeroRessource"_s, int32_t(genre), numero);
}

namespace {
TypeAbsenceRessource Cle(TypeGenreRessource AGenre, uint32_t ARessource) {
    // Fields not set here stay at zero. Callers fill in the others that their index compares, or
    // limit the number of compared fields.
    TypeAbsenceRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return cle;
}
} // namespace

uint32_t TXiAbsenceRessource::NumeroAbsence(TypeGenreRessource AGenre, uint32_t ARessource,
                                            uint32_t AMotif, uint32_t APlaceDebut) const {
    // All four fields of the unique index are set, so at most one absence can answer.
    TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    cle.NumeroMotif = AMotif;
    cle.PlaceDebut = APlaceDebut;
    return FIndexRessourceMotifDebut->NumeroDeCle(&cle);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeRessourceParFin(uint32_t ARessource,
                                                                 TypeGenreRessource AGenre) const {
    const TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    // Two of the three index fields are compared, which leaves the rows sorted by last place.
    return FIndexRessourceFin->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiAbsenceRessource::AbsencesDeRessourceParDebut(uint32_t ARessource,
                                                 TypeGenreRessource AGenre) const {
    const TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    // Same prefix as the search by end, but this index sorts by first place, then by motive.
    return FIndexRessourceDebutMotif->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeMotif(uint32_t AMotif) const {
    return NumerosDeChamp(*FIndexMotif, &TypeAbsenceRessource::NumeroMotif, AMotif);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeSessionDeStage(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionRessource, &TypeAbsenceRessource::NumeroSessionDeStage,
                          ASession, 1);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeSessionEtRessource(
    uint32_t ASession, const TypeGenreRessourceEtNumero &ARessource) const {
    TypeAbsenceRessource cle = Cle(ARessource.Genre, ARessource.Numero);
    cle.NumeroSessionDeStage = ASession;
    // The whole key is compared, yet several rows may answer since this index is not unique.
    return FIndexSessionRessource->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeGenre(TypeGenreRessource AGenre) const {
    // The rows of the genre come out by first place, all resources mixed.
    return NumerosDeChamp(*FIndexGenreDebut, &TypeAbsenceRessource::GenreRessource, AGenre, 1);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeGenres(TypeGenresRessource AGenres) const {
    TCardinalDynArray r;
    // The lists are joined genre after genre, so the order by first place holds within one genre
    // and not over the whole result.
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (AGenres.Contient(TypeGenreRessource(g))) r += AbsencesDeGenre(TypeGenreRessource(g));
    return r;
}

TCardinalDynArray TXiAbsenceRessource::DepuisPlace(const TIndex &AIndex,
                                                   uint32_t TypeAbsenceRessource::*AChamp,
                                                   uint32_t APlace) const {
    TCardinalDynArray r;
    for (int g = 0; g < NombreGenresRessource; ++g) {
        // The resource number left at 0 does not matter, as neither index passed here contains it.
        // AChamp must be the second field of AIndex, or the starting point would be meaningless.
        TypeAbsenceRessource cle = Cle(TypeGenreRessource(g), 0);
        cle.*AChamp = APlace;
        TParcoursIndex parcours;
        parcours.InitSurCle(AIndex, &cle, 2);
        // The walk starts at the first row at or after the key and has no upper bound, so the
        // change of genre ends it. With absences ending at 3, 8 and 12 and APlace at 8, those
        // ending at 8 and 12 are kept.
        while (parcours.Suivant() && Get(parcours.Numero)->GenreRessource == TypeGenreRessource(g))
            r.append(parcours.Numero);
    }
    // Rows were gathered genre by genre; the result is in order of absence number.
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray TXiAbsenceRessource::AbsencesFinissantDepuis(uint32_t APlace) const {
    return DepuisPlace(*FIndexGenreFin, &TypeAbsenceRessource::PlaceFin, APlace);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesCommencantDepuis(uint32_t APlace) const {
    return DepuisPlace(*FIndexGenreDebut, &TypeAbsenceRessource::PlaceDebut, APlace);
}

bool TXiAbsenceRessource::CouvrePlages(uint32_t ANumero, uint32_t APlaceDebut,
                                       uint32_t APlaceFin) const {
    const TypeAbsenceRessource &a = GetExistant(ANumero);
    // Both ends are inclusive: an absence over 10 to 20 covers 12 to 20 but not 12 to 21.
    return a.PlaceDebut <= APlaceDebut && a.PlaceFin >= APlaceFin;
}

bool TXiAbsenceRessource::ChevauchePlages(uint32_t ANumero, uint32_t APlaceDebut,
                                          uint32_t APlaceFin) const {
    const TypeAbsenceRessource &a = GetExistant(ANumero);
    // One shared place is enough: an absence over 10 to 20 overlaps 20 to 25 but not 21 to 25.
    return APlaceDebut <= a.PlaceFin && APlaceFin >= a.PlaceDebut;
}

bool TXiAbsenceRessource::ADesAbsences(TypeGenreRessource AGenre, uint32_t ARessource) const {
    const TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    TParcoursIndex parcours;
    parcours.InitSurCle(*FIndexRessourceDebutMotif, &cle, 2);
    // One step is enough to know whether anything follows the key.
    if (!parcours.Suivant()) return false;
    const TypeAbsenceRessource *a = Get(parcours.Numero);
    // When the resource has no absence, the walk lands on the next resource in the index, hence
    // this check.
    return a->GenreRessource == AGenre && a->NumeroRessource == ARessource;
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeRessourceSurPlages(TypeGenreRessource AGenre,
                                                                    uint32_t ARessource,
                                                                    uint32_t APlaceDebut,
                                                                    uint32_t APlaceFin) const {
    // By first place: the walk ends at the first absence starting after the range.
    TCardinalDynArray r;
    const TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    TParcoursIndex parcours;
    // Starts at the first absence of the resource and not at APlaceDebut, because an absence that
    // began earlier may still reach into the range.
    parcours.InitSurCle(*FIndexRessourceDebutMotif, &cle, 2);
    while (parcours.Suivant()) {
        const TypeAbsenceRessource *a = Get(parcours.Numero);
        if (a->GenreRessource != AGenre || a->NumeroRessource != ARessource ||
            a->PlaceDebut > APlaceFin)
            break;
        // For the range 10 to 15, an absence over 2 to 12 is kept, one over 4 to 8 is passed over,
        // and one starting at 16 has already ended the walk.
        if (a->PlaceFin >= APlaceDebut) r.append(parcours.Numero);
    }
    return r;
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeClasseSurPlages(uint32_t AClasse,
                                                                 uint32_t APlaceDebut,
                                                                 uint32_t APlaceFin) const {
    return AbsencesDeRessourceSurPlages(TypeGenreRessource::Classe, AClasse, APlaceDebut,
                                        APlaceFin);
}

bool TXiAbsenceRessource::AbsenceDeMotifALaPlace(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 uint32_t AMotif, uint32_t APlace,
                                                 uint32_t &AAbsence) const {
    // By last place: the rows before the key end before the place.
    TypeAbsenceRessource cle = Cle(AGenre, ARessource);
    cle.PlaceFin = APlace;
    TParcoursIndex parcours;
    // The third compared field is the last place, so the walk begins with the first absence ending
    // at or after APlace.
    parcours.InitSurCle(*FIndexRessourceFin, &cle, 3);
    while (parcours.Suivant()) {
        const TypeAbsenceRessource *a = Get(parcours.Numero);
        if (a->GenreRessource != AGenre || a->NumeroRessource != ARessource) break;
        // A row starting too late does not end the walk, since a later one may start earlier. At
        // place 10, the absence over 12 to 14 is passed over and the one over 8 to 15 is found
        // next. A motive of 0 accepts every motive.
        if (a->PlaceDebut <= APlace && (AMotif == 0 || a->NumeroMotif == AMotif)) {
            AAbsence = parcours.Numero;
            return true;
        }
    }
    // The output is always written, so a caller never keeps an old number after a failed search.
    AAbsence = 0;
    return false;
}

bool TXiAbsenceRessource::AbsenceALaPlace(TypeGenreRessource AGenre, uint32_t ARessource,
                                          uint32_t APlace, uint32_t &AAbsence) const {
    // Motive 0 lifts the filter; if several absences hold the place, the one ending first is
    // returned.
    return AbsenceDeMotifALaPlace(AGenre, ARessource, 0, APlace, AAbsence);
}

TCardinalDynArray
TXiAbsenceRessource::AbsencesContigues(uint32_t AMotif,
                                       const TypeGenreRessourceEtNumero &ARessource,
                                       uint32_t APlaceDebut, uint32_t &APlaceFin) const {
    TCardinalDynArray r;
    TypeAbsenceRessource cle = Cle(ARessource.Genre, ARessource.Numero);
    cle.NumeroMotif = AMotif;
    cle.PlaceDebut = APlaceDebut;
    TParcoursIndex parcours;
    // The full key is used, so absences that start before APlaceDebut are not seen.
    parcours.InitSurCle(*FIndexRessourceMotifDebut, &cle);
    while (parcours.Suivant()) {
        const TypeAbsenceRessource *a = Get(parcours.Numero);
        if (a->PlaceDebut >= APlaceFin) break;
        if (a->GenreRessource != ARessource.Genre || a->NumeroRessource != ARessource.Numero ||
            a->NumeroMotif != AMotif)
            continue;
        r.append(parcours.Numero);
        // APlaceFin is both limit and result, and it grows during the walk. Starting from 15, an
        // absence over 12 to 20 raises it to 20, which lets in one over 18 to 22 and raises it to
        // 22. An absence ending earlier never lowers it.
        APlaceFin = std::max(APlaceFin, a->PlaceFin);
    }
    return r;
}

bool TXiAbsenceRessource::RepasPrevu(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
    const TypeAbsenceRessource *a = Get(ANumero);
    // A missing absence cancels no meal, so the meal counts as planned.
    return !a || a->RepasPrevus.Contient(ARepas);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesSansRepas(const TCardinalDynArray &ANumeros,
                                                         TypeGenreRepasEleve ARepas,
                                                         bool AToutes) const {
    // The list is returned as given, including numbers without a row, which the filter below would
    // drop.
    if (AToutes) return ANumeros;
    TCardinalDynArray r;
    for (const uint32_t n : ANumeros)
        if (!RepasPrevu(n, ARepas)) r.append(n);
    return r;
}

bool TXiAbsenceRessource::EstAbsenceClasseAvecAccompagnateurs(uint32_t ANumero) const {
    const TypeAbsenceRessource *a = Get(ANumero);
    return a && EstGenreAbsenceDeClasse(a->GenreRessource) &&
           FMotifs.StatutMotifPourGenre(a->NumeroMotif, TypeGenreRessource::Professeur) ==
               smAccompagnateur;
}

bool TXiAbsenceRessource::OntMemeMotif(const TCardinalDynArray &ANumeros) const {
    // An empty list has no common motive. With a single absence the answer is true.
    if (ANumeros.isEmpty()) return false;
    const uint32_t motif = GetExistant(ANumeros.first()).NumeroMotif;
    for (const uint32_t n : ANumeros)
        if (GetExistant(n).NumeroMotif != motif) return false;
    return true;
}

QString TXiAbsenceRessource::LibelleMotifDeAbsence(uint32_t ANumero) const {
    const TypeAbsenceRessource *a = Get(ANumero);
    // A missing absence gives a null string and does not reach the motives table.
    return a ? FMotifs.LibelleDeMotif(a->NumeroMotif) : QString();
}

uint32_t TXiAbsenceRessource::GetNumeroRessource(uint32_t ANumero) const {
    // Get may return null, so this getter and the three after it pass its result through ChampOu
    // instead of dereferencing it.
    return ChampOu(Get(ANumero), &TypeAbsenceRessource::NumeroRessource);
}

uint32_t TXiAbsenceRessource::GetPlaceDebut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRessource::PlaceDebut);
}

uint32_t TXiAbsenceRessource::GetNumeroMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRessource::NumeroMotif);
}

TypeGenreRessource TXiAbsenceRessource::GetGenreRessource(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRessource::GenreRessource);
}

TListeRessourcesAbsentes
TXiAbsenceRessource::RessourcesDesAbsences(const TCardinalDynArray &ANumeros) const {
    TListeRessourcesAbsentes r;
    // Numbers without a row are skipped, and resources keep the order in which they are first met.
    for (const uint32_t n : ANumeros)
        if (const TypeAbsenceRessource *a = Get(n)) {
            const TypeGenreRessourceEtNumero ressource{a->GenreRessource, a->NumeroRessource};
            // Genre and number are compared together: class 5 and teacher 5 are two entries, while
            // two absences of class 5 give one.
            if (!r.contains(ressource)) r.append(ressource);
        }
    return r;
}

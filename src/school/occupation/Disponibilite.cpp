/*
 * Stores the runs of places where an article is unavailable, wishes to work or is preferred, and
 * answers whether a place is covered in given weeks. One index on kind of article, article and
 * kind of row serves the lists, which match one, two or three of its fields. Weeks and places are
 * not in the index, so they are tested on each row found. The yes or no questions about an article
 * end in EstCouverteParGenres.
 */
#include "school/occupation/Disponibilite.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

// The article tables are neither named nor kept: a row reaches its article through its kind, as
// declared in DeclarerReferencements.
TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse &, TXiCours &, TXiMateriel &, TXiPersonnel &,
                                             TXiProfesseur &, TXiSalle &)
    : TXiClientServeur(u"TXiDisponibilite"_s) {
    // Not unique, since an article may have several runs of the same kind. The field order is what
    // lets the queries match a prefix of one, two or three fields.
    FIndexArticleGenre =
        CreerIndex(false, {u"GenreArticle"_s, u"NumeroArticle"_s, u"GenreDisponibilite"_s});
    Referencements().ProposerIndex(*FIndexArticleGenre);
}

void TXiDisponibilite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // NumeroArticle has no fixed target table; GenreArticle tells which one it points into.
    DeclarerReferencementParGenre(InfoType<TypeGenreArticleDispo>(), false, {u"NumeroArticle"_s},
                                  u"GenreArticle"_s, false);
}

TCardinalDynArray
TXiDisponibilite::NumerosDisponibilitesDeArticle(uint32_t AArticle,
                                                 TypeGenreArticleDispo AGenreArticle) const {
    // GD_Voeu only fills the key row: the search stops after two fields, so rows of all kinds are
    // found.
    const TypeDisponibilite cle{0, AGenreArticle, AArticle, 0, 0, GD_Voeu, {}};
    return FIndexArticleGenre->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiDisponibilite::NumerosDisponibilitesDuGenreArticle(TypeGenreArticleDispo AGenreArticle) const {
    // Only the kind of article is matched, so the rows come grouped by article number, then by
    // kind of row.
    const TypeDisponibilite cle{0, AGenreArticle, 0, 0, 0, GD_Voeu, {}};
    return FIndexArticleGenre->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesSurDomaine(
    uint32_t AArticle, TypeGenreArticleDispo AGenreArticle, TypeDomaine ADomaine) const {
    // The full set lets all kinds through, leaving the weeks as the only filter.
    return NumerosDisponibilitesDeGenres(AArticle, AGenreArticle, TypeGenresDisponibilites::Plein(),
                                         ADomaine);
}

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesDeGenre(
    uint32_t AArticle, TypeGenreArticleDispo AGenreArticle, TypeGenreDisponibilite AGenre,
    TypeDomaine ADomaine) const {
    const TypeDisponibilite cle{0, AGenreArticle, AArticle, 0, 0, AGenre, {}};
    TCardinalDynArray r;
    // All three key fields are matched here, so only the weeks remain to be checked.
    for (const uint32_t n : FIndexArticleGenre->NumerosDeCle(&cle, 3)) {
        const TypeDisponibilite *d = Ligne(n);
        if (d && !d->DomaineDisponibilite.EstDisjoint(ADomaine)) r.append(n);
    }
    return r;
}

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesDeGenres(
    uint32_t AArticle, TypeGenreArticleDispo AGenreArticle, TypeGenresDisponibilites AGenres,
    TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    for (uint32_t n : NumerosDisponibilitesDeArticle(AArticle, AGenreArticle)) {
        const TypeDisponibilite *d = Ligne(n);
        // Sharing one week is enough: a row over weeks 1 to 3 is kept for a query over weeks 3 to
        // 5.
        if (d && AGenres.Contient(d->GenreDisponibilite) &&
            !d->DomaineDisponibilite.EstDisjoint(ADomaine))
            r.append(n);
    }
    return r;
}

bool TXiDisponibilite::EstPlaceDansDisponibilite(uint32_t ADisponibilite, uint32_t APlace) const {
    const TypeDisponibilite *d = Ligne(ADisponibilite);
    // Both ends are included: a run from 10 to 13 holds 10 and 13 but not 14. An unknown row holds
    // no place.
    return d && d->PlaceDebut <= APlace && APlace <= d->PlaceFin;
}

uint32_t TXiDisponibilite::MarqueDeGenre(TypeGenreDisponibilite AGenre) {
    switch (AGenre) {
    case GD_Voeu: return MarqueVoeu;
    case GD_IndisponibiliteSouple: return MarqueIndisponibiliteSouple;
    case GD_IndisponibiliteDure: return MarqueIndisponibiliteDure;
    case GD_Priorite1: return MarquePriorite1;
    case GD_Priorite2: return MarquePriorite2;
    }
    // Reached only by a value outside the five kinds above.
    return 0;
}

uint32_t TXiDisponibilite::MarqueDisponibiliteALaPlace(uint32_t ADisponibilite,
                                                       uint32_t APlace) const {
    const TypeDisponibilite *d = Ligne(ADisponibilite);
    if (!d || APlace < d->PlaceDebut || APlace > d->PlaceFin) return 0;
    switch (d->GenreDisponibilite) {
    case GD_Voeu:
    case GD_IndisponibiliteSouple:
    case GD_IndisponibiliteDure: return MarqueDeGenre(d->GenreDisponibilite);
    // Priorities have a mark in MarqueDeGenre but give 0 here, even when the row covers the place.
    default: return 0;
    }
}

bool TXiDisponibilite::EstCouverteParGenres(uint32_t AArticle, TypeGenreArticleDispo AGenreArticle,
                                            TypeGenresDisponibilites AGenres, uint32_t APlace,
                                            TypeDomaine ADomaine) const {
    for (uint32_t n : NumerosDisponibilitesDeArticle(AArticle, AGenreArticle)) {
        const TypeDisponibilite *d = Ligne(n);
        // A single row must pass all the tests; a place covered by one row and weeks met by
        // another do not add up. With a row on places 4 to 6 over weeks 1 and 2, place 6 over
        // weeks 2 and 3 is covered, because week 2 is shared.
        if (d && AGenres.Contient(d->GenreDisponibilite) &&
            !d->DomaineDisponibilite.EstDisjoint(ADomaine) && d->PlaceDebut <= APlace &&
            APlace <= d->PlaceFin)
            return true;
    }
    return false;
}

bool TXiDisponibilite::EstIndisponibleDurALaPlace(uint32_t AArticle,
                                                  TypeGenreArticleDispo AGenreArticle,
                                                  uint32_t APlace, TypeDomaine ADomaine) const {
    return EstCouverteParGenres(AArticle, AGenreArticle,
                                TypeGenresDisponibilites{GD_IndisponibiliteDure}, APlace, ADomaine);
}

bool TXiDisponibilite::EstIndisponibleALaPlace(uint32_t AArticle,
                                               TypeGenreArticleDispo AGenreArticle, uint32_t APlace,
                                               TypeDomaine ADomaine) const {
    return EstCouverteParGenres(AArticle, AGenreArticle, GenresIndisponibilite, APlace, ADomaine);
}

/*
 * Works out where each unplaced course could start by chaining sequences that are read on demand.
 * The courses still to place come from the course table; for each one, its resources and their
 * weeks are gathered, the placed courses sharing them are found, and the starts these block are
 * removed from the places of the cycle. DbgTestPerfIter reads the chain twice and traces the time
 * taken. The sequences keep pointers to the tester or to the tables of the base, so both must stay
 * alive while one is being read.
 */
#include "calc/outils/TesteurIter.h"

#include "calc/traces/TracesCalculateur.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/index/IterXi.h"
#include "school/base/BaseViVur.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <QElapsedTimer>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

TIter<TypePlacesPossiblesCours> TTesteurIter::PlacesPossiblesParCoursNP() const {
    return CoursNormauxNP()
        .Map([this](const uint32_t &ACours) {
            // The lambda holds this, so CalculerPlacesPossibles runs when a pair is asked for, not
            // when the sequence is built.
            return TypePlacesPossiblesCours(ACours, CalculerPlacesPossibles(ACours));
        })
        .Filter([](const TypePlacesPossiblesCours &APaire) { return !APaire.second.IsEmpty(); });
}

TIter<uint32_t> TTesteurIter::CoursNormauxNP() const {
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = CoursSimple;
    // The 2 limits the match to the first two fields of the key, status and kinship. The state is
    // not part of that key, which is why it is filtered afterwards.
    return TIterXi<TypeCours>::Get(FBase.XiCours->IndexStatutParente(), cle, 2)
        .Filter([](const TArticleIter<TypeCours> &A) {
            return A.Article->Etat == EnEchec || A.Article->Etat == APoser;
        })
        .Map([](const TArticleIter<TypeCours> &A) { return A.Numero; });
}

std::map<TypeGenreRessourceEtNumero, TypeDomaine>
TTesteurIter::CreerRessourcesCousines(uint32_t ACours) const {
    std::map<TypeGenreRessourceEtNumero, TypeDomaine> r;
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    TIterXi<TypeRelationCoursRessource>::Get(FBase.XiRelationCoursRessource->IndexCours(), cle, 1)
        .ForEach(r, [this](auto &ARessources, const TArticleIter<TypeRelationCoursRessource> &A) {
            const TypeRelationCoursRessource &rel = *A.Article;
            if (rel.GenreRessource == TypeGenreRessource::Groupe) return;
            TypeDomaine &d = ARessources[{rel.GenreRessource, rel.NumeroRessource}];
            // A resource met for the first time starts from an empty domain, and the weeks of
            // further relations are added to it. Two relations to one room, on weeks 1 to 3 and 5
            // to 6, give one entry with both spans.
            d = d + rel.DomaineRelation;
            if (rel.GenreRessource != TypeGenreRessource::PartieDivision) return;
            for (uint32_t p : FBase.XiRelationPartiesDeClasse->PartiesLiees(rel.NumeroRessource)) {
                TypeDomaine &dp = ARessources[{TypeGenreRessource::PartieDivision, p}];
                dp = dp + rel.DomaineRelation;
            }
        });
    return r;
}

TIter<uint32_t> TTesteurIter::CousinsPlacesDeRessource(TypeGenreRessourceEtNumero ARessource,
                                                       TypeDomaine ADomaine) const {
    TypeRelationCoursRessource cle{};
    cle.GenreRessource = ARessource.Genre;
    cle.NumeroRessource = ARessource.Numero;
    const TXiCours *cours = FBase.XiCours;
    return TIterXi<TypeRelationCoursRessource>::Get(
               FBase.XiRelationCoursRessource->IndexRessource(), cle, 2)
        .Filter([ADomaine](const TArticleIter<TypeRelationCoursRessource> &A) {
            // The weeks are compared before the relation is reduced to its course number, since
            // DomaineRelation is out of reach after the Map. Sharing a resource in different weeks
            // is no conflict.
            return !(A.Article->DomaineRelation * ADomaine).EstVide();
        })
        .Map([](const TArticleIter<TypeRelationCoursRessource> &A) {
            return A.Article->NumeroCours;
        })
        .Filter([cours](const uint32_t &ACours) {
            const TypeCours *c = cours->Get(ACours);
            // This state test also keeps a course still to place from being its own cousin; a
            // course already placed would come back among its own results.
            return c && c->StatutCours == EnseignementNormal &&
                   (c->Etat == Impose || c->Etat == Pose) && c->Parente != CoursPere;
        });
}

TIter<uint32_t> TTesteurIter::CousinsPlaces(uint32_t ACours) const {
    const std::map<TypeGenreRessourceEtNumero, TypeDomaine> ressources =
        CreerRessourcesCousines(ACours);
    // The pairs are copied out of the map, which is local and gone by the time the flattened
    // sequence is read.
    return TIterUtil::Flatten(
        TIter<std::pair<TypeGenreRessourceEtNumero, TypeDomaine>>::Create(
            {ressources.begin(), ressources.end()})
            .Map([this](const std::pair<TypeGenreRessourceEtNumero, TypeDomaine> &A) {
                return CousinsPlacesDeRessource(A.first, A.second);
            }));
}

TIter<uint32_t> TTesteurIter::CalculerPlacesPossibles(uint32_t ACours) const {
    const uint32_t places = FBase.ParametresGrille->GetPlacesParCycle();
    // The range's upper bound would wrap to the largest number.
    if (places == 0) throw std::invalid_argument("TTesteurIter : grille sans place");
    const uint32_t d = FBase.XiCours->GetExistant(ACours).Duree;
    // The set is shared because the filter returned below outlives this call and goes on reading
    // it.
    auto interdites = std::make_shared<TypeEnsembleCardinal>();
    for (const uint32_t c : CousinsPlaces(ACours)) {
        const uint32_t p = FBase.XiCours->GetPlace(c);
        const uint32_t dc = FBase.XiCours->GetExistant(c).Duree;
        // A start q overlaps the cousin when q + d > p and q < p + dc. With d = 2, p = 5 and dc =
        // 3, the forbidden starts are 4 to 7. When d exceeds p the subtraction could wrap, so the
        // range begins at 0. The 64-bit counter keeps p + dc from wrapping too.
        const uint32_t debut = d > p ? 0 : p - d + 1;
        for (uint64_t q = debut; q + 1 <= uint64_t(p) + dc; ++q) interdites->Add(uint32_t(q));
    }
    return TIterUtil::FromRange(0, places - 1).Filter([interdites](const uint32_t &APlace) {
        return !interdites->Contains(APlace);
    });
}

void DbgTestPerfIter(TBaseViVur &ABase) {
    const TTesteurIter testeur(ABase);
    EcrireLigneTrace(u"Début PlacesPossiblesParCoursNP"_s);
    QElapsedTimer chrono;
    chrono.start();
    bool premier = true;
    for (const TypePlacesPossiblesCours &paire : testeur.PlacesPossiblesParCoursNP()) {
        // The first time is taken when the first pair arrives, so it includes the search for a
        // course with a free place. Without any pair this line is not traced.
        if (premier) {
            TracerLigneFormatee(u"fin appel PlacesPossiblesParCoursNP, %u ms"_s,
                                uint32_t(chrono.elapsed()));
            premier = false;
        }
        QString ligne = Format(u"Cours %u : "_s, paire.first);
        for (const uint32_t p : paire.second) ligne = Format(u"%s %u,"_s, ligne, p);
        EcrireLigneTrace(ligne);
    }
    TracerLigneFormatee(u"fin parcours PlacesPossiblesParCoursNP, %u ms"_s,
                        uint32_t(chrono.elapsed()));
    EcrireLigneTrace(u"Début CoursPlacables"_s);
    chrono.restart();
    QString ligne = u"Cours plaçables : "_s;
    premier = true;
    // The sequence is built again, so the forbidden places are computed a second time. This pass
    // does not list the places, which leaves the cost of finding the courses.
    for (const TypePlacesPossiblesCours &paire : testeur.PlacesPossiblesParCoursNP()) {
        if (premier) {
            TracerLigneFormatee(u"fin appel CoursPlacables, %u ms"_s, uint32_t(chrono.elapsed()));
            premier = false;
        }
        ligne = Format(u"%s %u,"_s, ligne, paire.first);
    }
    EcrireLigneTrace(ligne);
    TracerLigneFormatee(u"fin parcours CoursPlacables, %u ms"_s, uint32_t(chrono.elapsed()));
}

#pragma once

#include "calc/contrats/SubstitutionRessources.h"

#include "school/cours/EtatCours.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/ExceptionSerialisable.h"

#include <QMap>
#include <QString>

#include <cstdint>

class TBaseViVur;
struct IServiceCours;
struct IServiceCoursBasNiveau;
struct TypeCours;

// A calendar period would take two different replacements within one fortnight.
class ESubstitutionInvalide : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(ESubstitutionInvalide, EExceptionSerialisable)
public:
    explicit ESubstitutionInvalide(const QString &AMessage = QString());
};

// Applies a substitution of resources cycle by cycle: the courses concerned are unplaced,
// split by period where a course cannot hold a resource on part of its weeks, split into a
// week-A course and a week-B copy where the replacement differs between the fortnights, the
// relations lose the replaced weeks and the replacing resources are added on them, the
// rooms of fortnight courses are made consistent, and the courses are placed back. Every
// change goes through the course facade, inside the caller's transaction. Made for one
// application.
class TApplicateurSubstitutionRessource {
public:
    // A course's placement before the substitution, and what to do with it.
    struct TEmplacementCours {
        TypeDomaine Domaine;
        uint32_t Place = 0;
        TypeEtatCours Etat = APoser;
        TypeGenrePeriode Semaine = TypeGenrePeriode::SemaineAB;
        bool Desancre = false;
        // 0: to be placed again; 1: not to be made again; 2: to be placed in both
        // fortnights, its twin not being made again.
        uint8_t Creation = 0;

        static TEmplacementCours DeCours(const TypeCours &ACours);
        QString Str(uint32_t ACours) const;
    };

    // The substitution is the caller's (a copy it may spoil): this one changes its vectors.
    TApplicateurSubstitutionRessource(TBaseViVur &ABase, TSubstitutionRessources &ASubstitution,
                                      const TypeDateEffet &ADateEffet);

    // False when a course operation refused: the caller rolls back. An exception passes
    // after the locks have been released (and the courses compacted when asked).
    bool AppliquerSubstitution(bool ACompacter);
    // A fortnight course holds the rooms of its fortnight only; its other relations of
    // AGenre are widened to the course's calendar periods.
    void CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                         TypeGenrePeriode ASemaine, TypeDomaine ADomaine);

    const QMap<uint32_t, TEmplacementCours> &Emplacements() const { return FEmplacements; }

private:
    struct TAjout {
        uint32_t Cours;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Domaine;
    };

    TCardinalDynArray RelationsTriees() const;
    // The cycles where the relation's vector names a resource.
    TypeDomaine CyclesSubstitues(uint32_t ARelation) const;
    // Whether the vector holds one value on every cycle of ADomaine (true when empty).
    bool ValeurUnique(uint32_t ARelation, TypeDomaine ADomaine, uint32_t &AValeur) const;
    TypeDomaine Cloture(TypeDomaine ADomaine, uint32_t ACours) const;

    bool DeposerCoursASubstituer();
    bool ResoudreQuinzaines();
    bool PasseSuppression();
    bool PasseAjout();
    bool ReposerCours();
    void SupprimerFilsHorsQuinzaine(const TCardinalDynArray &ACours);
    void ChangerPeriodeCours(uint32_t ACours, TypeGenrePeriode APeriode, TypeDomaine P);
    TCardinalDynArray CoursLies(uint32_t ACours) const;
    // AValeurUniforme: the copy takes on ADomaine the one value of ADomaineValeur (none
    // when it is empty); otherwise, with an empty ADomaineValeur, the values cycle by cycle.
    void ReporterSubstitutionSurCopie(uint32_t ACours, uint32_t ACopie, TypeDomaine ADomaine,
                                      TypeDomaine ADomaineValeur, bool AValeurUniforme);
    void ReporterApresFractionnement(uint32_t ACours, TypeDomaine P,
                                     const TCardinalDynArray &ALiesAvant);
    void InvaliderCache(TypeGenreRessource AGenre, uint32_t ARessource);
    void Tracer(const QString &ALigne) const;

    TBaseViVur &FBase;
    TSubstitutionRessources &FSubstitution;
    TypeDateEffet FDateEffet;
    TPtr<IServiceCours> FCours;
    TPtr<IServiceCoursBasNiveau> FBasNiveau;
    QMap<uint32_t, TEmplacementCours> FEmplacements;
    QList<TAjout> FAjouts;
    TCardinalDynArray FTouches;
};

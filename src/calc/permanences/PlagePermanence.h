#pragma once

#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>

class TInfosRessource;
class TPermanenceCommun;

// A run of consecutive places of the grid and one period kind, with who has to be taken in
// by study supervision there.
class TPlagePermanence {
public:
    // Who is free at the range, by class and class part: the classes all of whose pupils
    // are free there, those with only some, the parts all of whose pupils are; the partly
    // free parts are never listed.
    struct TypeOccupationClassePartie {
        TCardinalDynArray FNumerosClassesLibres;
        TCardinalDynArray FNumerosClassesPartielles;
        TCardinalDynArray FNumerosPartiesLibres;
        TCardinalDynArray FNumerosPartiesPartielles;
    };

    TPlagePermanence(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                     TPermanenceCommun *APermanence);
    virtual ~TPlagePermanence() = default;

    uint32_t Duree() const { return FDuree; }
    void SetDuree(uint32_t ADuree) { FDuree = ADuree; }
    uint32_t Place() const { return FPlace; }
    TypeGenrePeriode Periode() const { return FPeriode; }
    bool PrendreEnCompteDansCalculMoyenne() const { return FbPrendreEnCompteDansCalculMoyenne; }
    bool IlYaDesPresents() const { return FbIlYaDesPresents; }

    virtual int32_t NombreTotalDeRessources() const = 0;
    virtual bool EstDansRessources(TypeGenreRessource AGenre, uint32_t ANumero) const = 0;
    virtual TCardinalDynArray GetClassesConcernees() const = 0;
    virtual int32_t EffectifTotalConcerne() = 0;
    virtual QString StrEffectifTotalConcerne() { return QString::number(EffectifTotalConcerne()); }
    virtual bool LesContenusSontLesMemes(const TPlagePermanence *AAutre) const = 0;
    // What the statistics count: pupils when the calculation counts pupils, else classes.
    int32_t NombreDEntitesConcernees();
    virtual int32_t NombreClassesConcernees() const {
        return int32_t(GetClassesConcernees().size());
    }
    // Narrows the contents to what both share; false, unchanged, when they share nothing.
    virtual bool IntersectionPlage(const TPlagePermanence *AAutre) = 0;
    // Only the per-pupil ranges on a date domain answer; the others raise.
    virtual TypeOccupationClassePartie GetOccupationClassePartie();

protected:
    uint32_t FDuree;
    uint32_t FPlace;
    TypeGenrePeriode FPeriode;
    TPermanenceCommun *FPermanence;
    int32_t FEffectifTotalConcerne = -1;
    bool FbPrendreEnCompteDansCalculMoyenne = true;
    bool FbIlYaDesPresents = false;
};

// A range per class: the classes and parts free and present there, the parts only partially
// free (pupils shared with a part that has a course) and, per class, its parts that have a
// course.
class TPlagePermanenceClasse : public TPlagePermanence {
public:
    using TPlagePermanence::TPlagePermanence;

    // Adds the class or part when it is free at the range's place.
    virtual void AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) = 0;

    int32_t NombreTotalDeRessources() const override;
    bool EstDansRessources(TypeGenreRessource AGenre, uint32_t ANumero) const override;
    const TypeEnsembleCardinal &Classes() const { return FClasses; }
    const TypeEnsembleCardinal &Parties() const { return FParties; }
    const TypeEnsembleCardinal &PartiesLibresPartiel() const { return FPartiesLibresPartiel; }
    // The classes, with the class of every part, sorted without duplicates.
    TCardinalDynArray GetClassesConcernees() const override;
    // Kept until the contents change: the statistics ask for it at every update.
    int32_t NombreClassesConcernees() const override;
    // The class headcounts less their busy parts', then per class of a part alone the parts'
    // headcounts up to that class's free maximum.
    int32_t EffectifTotalConcerne() override;
    // "max." before the number when some part is only partially free.
    QString StrEffectifTotalConcerne() override;
    // The class headcount less its busy parts' (0 when they exceed it).
    int32_t EffectifMaxLibreClasse(uint32_t ANumeroClasse, bool &AbClasseAvecPartiesOccupees);
    bool LesContenusSontLesMemes(const TPlagePermanence *AAutre) const override;
    bool IntersectionPlage(const TPlagePermanence *AAutre) override;

protected:
    void AjouterClasseLibre(uint32_t AClasse, TypeGenrePeriode APeriode);
    bool AjouterRessourceSiPresente(TypeGenreRessource AGenre, uint32_t ANumero);
    bool RessourcePresenteALaPlage(TypeGenreRessource AGenre, uint32_t ANumero) const;
    bool ClasseEntierementOccupeeParParties(uint32_t AClasse) const;
    int32_t Effectif(TypeGenreRessource AGenre, uint32_t ANumero) const;

    TypeEnsembleCardinal FClasses, FParties, FPartiesLibresPartiel;
    std::map<uint32_t, TypeEnsembleCardinal> FPartiesOccupeesParClasseEntiere;
    // -1 until counted; every change of FClasses or FParties sets it back.
    mutable int32_t FNombreClasses = -1;
};

// On one cycle: the timetables of the cycle's week kind, with the planned courses.
class TPlagePermanenceClasseCycle : public TPlagePermanenceClasse {
public:
    using TPlagePermanenceClasse::TPlagePermanenceClasse;
    void AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) override;
};

// On a date domain: weeks A and B side by side; only places without courses make a class
// free, and the half-board window is left out of the statistics without ppcDemiPension.
class TPlagePermanenceClasseDomaine : public TPlagePermanenceClasse {
public:
    using TPlagePermanenceClasse::TPlagePermanenceClasse;
    void AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) override;
    // The contents of AAncienne, at the same place, with its counts of resources, less the
    // contents of the classes AClasses and of their parts AParties, to be examined again.
    void Reprendre(const TPlagePermanenceClasseDomaine &AAncienne,
                   const std::set<uint32_t> &AClasses, const TypeEnsembleCardinal &AParties);
    // The resource's timetable taken into the counts of resources present and unavailable
    // (ASens 1), or taken out of them (-1): a timetable read again after moves replaces the
    // old one in the counts without the other resources being read.
    void Compter(const TInfosRessource &AInfos, int32_t ASens);
    // The class examined at the place, its counts left as they are.
    void ExaminerClasse(uint32_t AClasse);
    // Every class examined unavailable in both weeks and without course.
    bool ToutEnIndispo() const { return FbToutEnIndispo; }

private:
    void Examiner(TypeGenreRessource AGenre, uint32_t ANumero, const TInfosRessource &AInfos);

    bool FbToutEnIndispo = true;
    // The resources with a course in one of the weeks, and those not unavailable without
    // course in both.
    int32_t FNombrePresentes = 0;
    int32_t FNombreHorsIndispo = 0;
};

// A range per pupil on one cycle: the pupils expected at school there and, among them, those
// free (in study supervision).
class TPlagePermanenceEleveCycle : public TPlagePermanence {
public:
    using TPlagePermanence::TPlagePermanence;

    // With neither free nor expected pupils, false and left out of the statistics;
    // otherwise whether some pupil is expected.
    virtual bool Remplir(const TypeEnsembleCardinal &ALibres,
                         const TypeEnsembleCardinal &AAttendus);

    int32_t NombreTotalDeRessources() const override { return FEleves.Count(); }
    bool EstDansRessources(TypeGenreRessource, uint32_t) const override { return false; }
    // The pupils' first classes at the date of the range's place in the cycle.
    TCardinalDynArray GetClassesConcernees() const override;
    int32_t EffectifTotalConcerne() override { return FEleves.Count(); }
    const TypeEnsembleCardinal &GetElevesConcernes() const { return FEleves; }
    const TypeEnsembleCardinal &GetElevesAttendus() const { return FElevesAttendus; }
    // Increasing numbers from position -1; false and -1 at the end.
    bool GetNextEleve(int32_t &APosition, uint32_t &ANumeroEleve) const;
    // The rank (from 1) of the pupil's class in the class table's display order; 0 for none.
    virtual uint32_t GetRangClasseEleve(uint32_t ANumeroEleve) const;
    bool LesContenusSontLesMemes(const TPlagePermanence *AAutre) const override;
    bool IntersectionPlage(const TPlagePermanence *AAutre) override;

protected:
    // The rank (from 1) of a class in the class table's display order; 0 for none.
    uint32_t RangDeClasse(uint32_t AClasse) const;
    double DateDeLaPlace() const;
    TypeEnsembleCardinal FEleves, FElevesAttendus;
};

// A range per pupil on a date domain: the pupils' classes of today, their rank by their class
// at the calculation's date over its weeks.
class TPlagePermanenceEleveDomaine : public TPlagePermanenceEleveCycle {
public:
    using TPlagePermanenceEleveCycle::TPlagePermanenceEleveCycle;
    TCardinalDynArray GetClassesConcernees() const override;
    uint32_t GetRangClasseEleve(uint32_t ANumeroEleve) const override;
    // Worked out at the first call, from the pupils' classes and parts at the calculation's
    // date over its weeks; the same answer afterwards. A part is free only when its
    // partition is peopled by its pupils and, in a class of several partitions, no part of
    // another partition has a course during the range.
    TypeOccupationClassePartie GetOccupationClassePartie() override;

private:
    // A part of another partition of the class has a course during the range.
    bool AutrePartitionOccupee(uint32_t AClasse, uint32_t APartition) const;

    TypeOccupationClassePartie FOccupation;
    bool FCacheCalcule = false;
};

// A range per pupil presented by class and class part: the classes and parts of the
// calculation holding some of its pupils.
class TPlagePermanenceClasseEleveCycle : public TPlagePermanenceEleveCycle {
public:
    using TPlagePermanenceEleveCycle::TPlagePermanenceEleveCycle;

    bool Remplir(const TypeEnsembleCardinal &ALibres,
                 const TypeEnsembleCardinal &AAttendus) override;
    int32_t NombreTotalDeRessources() const override {
        return FClassesAvecEleves.Count() + FPartiesAvecEleves.Count();
    }
    bool EstDansRessources(TypeGenreRessource AGenre, uint32_t ANumero) const override;
    // The pupils of the range in the class (or part), 0 when it holds none.
    int32_t EffectifMaxLibreClasse(uint32_t ANumeroClasse) const;
    int32_t EffectifMaxLibrePartieDeClasse(uint32_t ANumeroPartie) const;
    // Every pupil of the class is in the range.
    bool TousLesElevesDeLaClasseSontLibres(uint32_t ANumeroClasse) const;

private:
    int32_t ElevesDe(TypeGenreRessource AGenre, uint32_t ANumero) const;
    TypeEnsembleCardinal FClassesAvecEleves, FPartiesAvecEleves;
};

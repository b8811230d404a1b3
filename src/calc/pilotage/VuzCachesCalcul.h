#pragma once

// The keeper of the calculation objects of one school base and of its query caches. It
// opens the objects every placement needs (weight cache, calculation domains, fathers'
// optimisation data, the two constraint sets, the relaxation set and relaxed values, the
// violation manager) while the base's data are loaded, and keeps the base's query caches in
// step with the tables: each handler refreshes the smallest part a change can touch, and a
// modification compares the stored and the new row first, so that a field nobody reads
// costs nothing. Registered in the base's object-by-class dictionary, which frees it; the
// placement of the extracted courses (ICalculCoursExtraits) comes and goes with it.

#include "calc/contrats/NotifieurCSCache.h"

#include "data/publication/EvenementBase.h"
#include "data/publication/Publisher.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <span>

class TBaseViVur;
class TNetBase;
class TOptimisationsCoursPeres;
struct TypeCours;
struct TypeOperationXi;

// The frequency domains of the courses brought in line with the cycles wholly off (the year's
// weeks without a working day), against AAnciens, emptied first with AViderAnciens; the
// frequency service does it when both sets differ. AAnciens receives the new set. A base
// without that service (built in memory) is left as it is. Answers whether the service was
// asked.
bool MajFrequencesCyclesFeries(TBaseViVur &ABase, TypeDomaine &AAnciens, bool AViderAnciens,
                               bool ASupprimerCoursVides);

class TVuzCachesCalcul : public TObjetInterfacable, public INotifieurCSCache {
    TAV_INTERFACES(TVuzCachesCalcul, TObjetInterfacable, INotifieurCSCache)
    TAV_CLASSE(TVuzCachesCalcul, TObjetInterfacable)
public:
    // AEcouterTables false (an auxiliary base): the objects still follow the base's events,
    // the caches never follow the tables.
    TVuzCachesCalcul(TBaseViVur &ABase, bool AEcouterTables);
    // Nil when the base has none.
    static TVuzCachesCalcul *DeBase(TBaseViVur &ABase);

    // Only while Actif. Closes first when already open: the dictionary takes one object per
    // class, and a read announced twice must not leave half of a second opening.
    void OuvrirCaches();
    void FermerCaches();
    void InvaliderCaches();
    // AIndicateurLecture: the net base's read flag (bit 128 set, bit 256 clear).
    void TraiterFinLectureBase(bool AIndicateurLecture);
    // The base's life-cycle events, as the net base's invoker delivers them (ABase may be
    // nil: a base built in memory has no stored form).
    void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);

    // --- INotifieurCSCache ---
    void ApresChamboulementBase() override;
    void ApresModificationPeriodes() override;
    void MettreAJourOccupationRessources(TypeGenreRessource AGenreRessoure,
                                         std::span<const uint32_t> ARessources) override;

    bool Actif() const { return FActif; }
    bool Ouvert() const { return FOptimisations != nullptr; }
    // The whole refreshes of the occupation cache a course linked to a class caused.
    int64_t RafraichissementsOccupation() const { return FRafraichissementsOccupation; }

protected:
    void AfterConstruction() override;
    void Destroy() override;

private:
    static constexpr uint32_t SansPlace = 0xFFFFFFFF;
    void Abonner(bool AAbonner);
    void SurParametreEcretage(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                              const void *AArgument);
    void SurCours(const TypeOperationXi &ANotification);
    void SurRelationCoursRessource(const TypeOperationXi &ANotification);
    void SurRelationClasseMatiere(const TypeOperationXi &ANotification);
    void SurRelationRessourceEleve(const TypeOperationXi &ANotification);
    void SurRelationPartiesDeClasse(const TypeOperationXi &ANotification);
    void SurJourFerie(const TypeOperationXi &ANotification);
    void SurPartieDeClasse(const TypeOperationXi &ANotification);
    void SurSessionConseil(const TypeOperationXi &ANotification);

    // A course of status normal, replacement or historical whose kind the calculator
    // settings put in the linked parts.
    bool DansPartiesLiees(const TypeCours &ACours) const;
    // The day of a place; TousLesJours at or beyond the cycle's working days.
    uint32_t JourDePlace(uint32_t APlace) const;
    // The presence of the course's classes on the day of APlace (and of AAutrePlace).
    void InvaliderPresenceCours(uint32_t ACours, uint32_t APlace, uint32_t AAutrePlace = SansPlace);
    void ClasseDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t &AClasse) const;
    void RafraichirOccupationSiLieAUneClasse(const TypeCours &ACours, uint32_t ANumero);

    TBaseViVur &FBase;
    bool FEcouterTables;
    bool FActif = false;
    bool FAbonne = false;
    // The placement of the extracted courses this object registered, to go with it.
    bool FCalculEnregistre = false;
    // Not owned: the base's dictionary holds it while open.
    TOptimisationsCoursPeres *FOptimisations = nullptr;
    int64_t FRafraichissementsOccupation = 0;
};

// What a command or a test does to make a base built in memory ready to calculate: the
// caches made with table listening, then the two events a file read ends with. Returns the
// caches (owned by the base). Where the single-seat base's instantiator makes the caches,
// it calls this with the events of the read instead.
TVuzCachesCalcul &OuvrirCalculSurBase(TBaseViVur &ABase);

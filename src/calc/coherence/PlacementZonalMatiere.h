#pragma once

#include "calc/coherence/PlacementZonal.h"

#include "school/cours/IncompatibiliteMatiereClasse.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A class-subject constraint as the subject packing applies it. A constraint between two
// distinct subjects keeps each away from the other; one on a single subject keeps its own
// courses apart. MaxHeures counts places.
struct TypeContrainteZonaleMatiere {
    uint32_t Matiere = 0;
    uint32_t AutreMatiere = 0;
    TypeIncompatibiliteMatiereClasse Genre = Rien;
    uint32_t MaxHeures = 0;
    uint32_t Numero = 0; // its row, 0 for none

    bool MemeMatiere() const { return Matiere == AutreMatiere; }
    bool Concerne(uint32_t AMatiere) const {
        return Matiere == AMatiere || AutreMatiere == AMatiere;
    }
};

// One subject's use of the zones of a week: its places and courses per zone, the zones an
// incompatibility closed to it, and its maximum hours (morning, afternoon, day).
class TVOccupationSimple {
public:
    TVOccupationSimple(const TVZones &AZones, uint32_t ANumeroXiMatiere, bool AbMaxHoraireStrict);
    virtual ~TVOccupationSimple() = default;

    uint32_t NumeroXiMatiere() const { return FNumeroXiMatiere; }
    bool EstInterdite(uint32_t AZone) const { return FTabZonesInterdiction[AZone]; }
    uint32_t OccupationDuree(uint32_t AZone) const { return FTabZonesOccupationDuree[AZone]; }
    uint32_t OccupationNombre(uint32_t AZone) const { return FTabZonesOccupationNombre[AZone]; }
    const TypeVTabLimitesCardinaux &Limites() const { return FTabLimitesMaxHoraire; }

    // The hours a course counts: a fortnight course half its length unless strict.
    double Heures(const TypeCoursZonal &ACours) const;
    virtual bool Possible(uint32_t AZone, double AHeures) const;
    // ARoom: a course spread over the day, whose room in each half is lowered to what the
    // subject's half limits leave.
    virtual bool PossibleCours(uint32_t AZone, const TypeCoursZonal &ACours,
                               TVUniteDeCalculPlacementZonal::TypeRepartition *ARoom) const;
    // A course of the class was recorded in AZone (over its day when AbJournee) under
    // AContrainte: closes zones or lowers limits of this subject.
    virtual void MiseAjourLimitesEtInterdictions(uint32_t AZone,
                                                 const TypeContrainteZonaleMatiere &AContrainte,
                                                 bool AbJournee);
    void Occuper(uint32_t AZone, uint32_t ADuree);

protected:
    void Fermer(uint32_t AZone) { FTabZonesInterdiction[AZone] = true; }
    void FermerJour(uint32_t AJour);
    bool JourOccupe(uint32_t AZone) const {
        return FTabZonesOccupationNombre[AZone] > 0 ||
               FTabZonesOccupationNombre[TVZones::GetIndiceAutreDemiJournee(AZone)] > 0;
    }
    uint32_t DureeJour(uint32_t AZone) const {
        return FTabZonesOccupationDuree[AZone] +
               FTabZonesOccupationDuree[TVZones::GetIndiceAutreDemiJournee(AZone)];
    }
    static size_t Demi(uint32_t AZone) { return AZone & 1u; }

    const TVZones &FZones;
    std::array<bool, NombreMaxZones> FTabZonesInterdiction{};
    uint32_t FNumeroXiMatiere;
    bool FMaxHoraireMatiereStrict;
    TypeVTabLimitesCardinaux FTabLimitesMaxHoraire{SansLimite, SansLimite, SansLimite};
    TypeVTabZonesCardinaux FTabZonesOccupationDuree{};
    TypeVTabZonesCardinaux FTabZonesOccupationNombre{};
};

// A subject's occupation with the maximum hours it shares with other subjects: each partner
// is seen through its own occupation, under the shared limits.
class TVOccupationMatiere : public TVOccupationSimple {
public:
    using TVOccupationSimple::TVOccupationSimple;

    // The shared limits with APartenaire, made (without limit) when missing.
    TypeVTabLimitesCardinaux &LimitesPartagees(const TVOccupationMatiere &APartenaire);
    bool Possible(uint32_t AZone, double AHeures) const override;
    bool PossibleCours(uint32_t AZone, const TypeCoursZonal &ACours,
                       TVUniteDeCalculPlacementZonal::TypeRepartition *ARoom) const override;

private:
    struct TypePartage {
        const TVOccupationMatiere *Partenaire = nullptr;
        TypeVTabLimitesCardinaux Limites{SansLimite, SansLimite, SansLimite};
    };
    std::map<uint32_t, TypePartage> FAssocBiMatiereOccupation;
};

// The zonal packing of a class that also keeps its subject constraints: each subject of a
// course must accept the zone or the day, and a placed course closes zones or lowers limits
// of the subjects its constraints name.
class TVUniteDeCalculPlacementZonalMatiere : public TVUniteDeCalculPlacementZonal {
public:
    using TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal;

    // The active constraints of the class's courses (kept by the caller) and the option that
    // counts fortnight courses at full length against the subject maxima.
    void SetContraintes(const std::vector<TypeContrainteZonaleMatiere> *AContraintes,
                        bool AbMaxHoraireMatiereStrict);
    TVOccupationMatiere *GetOccupationMatiere(uint32_t ANumeroXiMatiere) const;
    TVOccupationMatiere &AddOccupationMatiere(uint32_t ANumeroXiMatiere);

protected:
    bool PossibleEnPlus(uint32_t AZone, const TypeCoursZonal &ACours,
                        TypeRepartition *ARoom) const override;
    void OccupeEnPlus(uint32_t AZone, const TypeCoursZonal &ACours,
                      const TypeRepartition *ARepartition) override;
    void ReinitialiserEnPlus() override { FAssocMatieresOccupation.clear(); }

private:
    void Enregistrer(uint32_t AZone, const TypeContrainteZonaleMatiere &AContrainte,
                     const TypeCoursZonal &ACours, bool AbJournee);

    const std::vector<TypeContrainteZonaleMatiere> *FContraintes = nullptr;
    bool FMaxHoraireMatiereStrict = false;
    std::map<uint32_t, std::unique_ptr<TVOccupationMatiere>> FAssocMatieresOccupation;
};

// The subject check of a class's courses: the courses under a two-day constraint are tried
// set of days by set of days (no two of them adjacent), the other courses after them on any
// day; of the failing attempts the one leaving the least charge unplaced is kept.
class TVZonesMatiere {
public:
    TVZonesMatiere(const TVZones &AZones, const TCombi2Jours &ACombis);

    bool PZSPlacementZonal(const TypeLimitesZonales &ALimites,
                           const std::vector<TypeCoursZonal> &AListe,
                           const std::vector<TypeContrainteZonaleMatiere> &AContraintes,
                           bool AbMaxHoraireMatiereStrict);

    // Of the attempt kept: which courses it placed and the unplaced charge per frequency
    // (A, B, AB, Q).
    const std::vector<bool> &CoursPlaces() const { return FPlaces; }
    const std::array<uint32_t, 4> &ChargesNonPlacees() const { return FChargesNonPlacees; }
    // The subjects of the courses the kept attempt left over.
    std::vector<uint32_t> MatieresNonPlacees() const;
    // The day sets tried by the last check.
    uint32_t CombinaisonsEssayees() const { return FCombinaisonsEssayees; }

private:
    // The courses under a two-day constraint in the order to try them: in mode 1 those of
    // the first subject of a two-day constraint between two subjects alternate with the others.
    std::vector<size_t> ListeCoursDeuxJours(uint32_t AMode) const;
    static bool DeuxJoursEntreMatieres(const std::vector<TypeContrainteZonaleMatiere> &AListe,
                                       uint32_t &AMatiere);
    void Retenir(bool AbPremier);

    const TVZones &FZones;
    const TCombi2Jours &FCombis;
    TVUniteDeCalculPlacementZonalMatiere FA{FZones, TypeGenrePeriode::SemaineA};
    TVUniteDeCalculPlacementZonalMatiere FB{FZones, TypeGenrePeriode::SemaineB};
    const std::vector<TypeCoursZonal> *FListe = nullptr;
    // Copied: the units read them through the check only, never the caller's.
    std::vector<TypeContrainteZonaleMatiere> FContraintes;
    std::vector<bool> FPlaces;
    std::array<uint32_t, 4> FChargesNonPlacees{};
    uint32_t FCombinaisonsEssayees = 0;
};

// The subject constraints of one class as its subject check files them: only the kinds that
// bind the zones count, and one constraint of a kind per pair of subjects, whichever subject
// it names first (none of those kinds is oriented).
class TVContraintesMatiereClasse {
public:
    static constexpr TypeIncompatibilitesMatiereClasse GenresRetenus{
        MemeDemiJournee, MemeJournee, DeuxJours, MaxHDemiJournee, MaxHJournee};

    // False when the constraint does not count or its kind is already filed for the pair.
    bool Ajouter(const TypeContrainteZonaleMatiere &AContrainte);
    const std::vector<TypeContrainteZonaleMatiere> &Contraintes() const { return FContraintes; }
    TypeIncompatibilitesMatiereClasse Presentes() const { return FPresentes; }
    bool EstMatiereContrainte(uint32_t AMatiere) const;
    std::vector<TypeContrainteZonaleMatiere> DuGenre(TypeIncompatibiliteMatiereClasse AGenre) const;

    // Kind by kind in the order of the kinds, each alone: false at the first kind whose
    // constraints leave a course over, AGenreEchec naming it (AZones keeping that attempt).
    // A class without a counting constraint passes.
    bool TesterParGenre(TVZonesMatiere &AZones, const TypeLimitesZonales &ALimites,
                        const std::vector<TypeCoursZonal> &AListe, bool AbMaxHoraireMatiereStrict,
                        TypeIncompatibiliteMatiereClasse &AGenreEchec) const;

private:
    std::vector<TypeContrainteZonaleMatiere> FContraintes;
    TypeIncompatibilitesMatiereClasse FPresentes;
};

#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/ContrainteMatiereClasse.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TProfilCalcul;

constexpr int32_t NombreGenresContrainteMatiere = int32_t(Rien) + 1;

// The label of a kind of subject rule as the screens show it ("Même journée"…), read through
// the base's display queries; empty for the imposed succession and the gap in half-days.
QString LibelleGenreContrainteMatiere(TBaseViVur &ABase, TypeIncompatibiliteMatiereClasse AGenre);

// The daughters a subject couple can have, in the order the couple keeps and calls them.
enum TypeFilleCoupleMatieres : uint8_t {
    fcmMaxHeuresJumelles, // maximum hours of the pair, fortnight weeks cumulated
    fcmMaxHeures,
    fcmEcartDj,
    fcmDeuxJours,
    fcmSuccessionImposee,
    fcmOrdreCycle,
    fcmSuccessionInterdite,
    fcmIncompatibilite
};

// Whether the evaluated course (or, for a father, the child at one offset) carries each
// subject of the pair, and which course does.
struct TypePresenceMatiere {
    bool Mat1 = false;
    bool Mat2 = false;
    uint32_t CoursFinal = 0;
};

class TContraintesMatieres;

// One pair of subjects of a class that concerns the evaluated course: it gathers every rule
// of the pair and hands each kind to its daughter; it checks nothing itself.
class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
public:
    // The rules of the pair of APourCMC in its class, except an imposed succession without a
    // kind of succession.
    TContrainteCoupleMatieres(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                              TContrainte *AContrainteMere,
                              const TypeContrainteMatiereClasse &APourCMC);
    ~TContrainteCoupleMatieres() override;

    QString StrPourTrace() const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // What the evaluated course counts for in the pair's half-days when it occupies them as
    // AEmpietees; APourFils 0: every child of a father.
    void PlacesCoursAEvaluer(uint32_t ACycle, const TypeDJEmpietees &AEmpietees,
                             TypeDJEmpietees &AResult, uint32_t APourFils) const;

    // The daughters the rules of the pair call for while ADiagnosticsInactifs are off, in
    // calling order.
    std::vector<TypeFilleCoupleMatieres>
    GenresFilles(const TypeDiagnostics &ADiagnosticsInactifs) const;
    static TypeDiagnostics DiagnosticsFille(TypeFilleCoupleMatieres AFille);
    static TypeDiagnostic DiagnosticPourViolationFille(TypeFilleCoupleMatieres AFille);

    uint32_t Matiere1() const { return FMatiere1; }
    uint32_t Matiere2() const { return FMatiere2; }
    uint32_t Seuil(TypeIncompatibiliteMatiereClasse AGenre) const { return FSeuil[AGenre]; }
    void SetSeuil(TypeIncompatibiliteMatiereClasse AGenre, uint32_t ASeuil) {
        FSeuil[AGenre] = ASeuil;
    }
    // The rule of that kind, 0 when the pair has none.
    uint32_t NumeroContrainte(TypeIncompatibiliteMatiereClasse AGenre) const {
        return FNumeroContrainte[AGenre];
    }
    // A cycle from 1 to 62.
    const std::vector<TypePresenceMatiere> &PresenceMatiere(uint32_t ACycle) const {
        return FPresenceMatiereDansCoursAEvaluer[ACycle - 1];
    }
    TypeDomaine DomainePresenceMatiere() const { return FDomainePresenceMatiereDansCoursAEvaluer; }
    const std::vector<std::unique_ptr<TContrainteIndirecteCours>> &Filles() const {
        return FContraintesFilles;
    }
    TContraintesMatieres *ContrainteMatieres() const;

protected:
    virtual std::unique_ptr<TContrainteIndirecteCours> CreerFille(TypeFilleCoupleMatieres AFille);

private:
    void CreerFilles();
    void LancerProfil(TContrainteIndirecteCours &AFille) const;
    void StopperProfil(TContrainteIndirecteCours &AFille) const;
    void Liberer();

    std::array<std::vector<TypePresenceMatiere>, 62> FPresenceMatiereDansCoursAEvaluer;
    TypeDomaine FDomainePresenceMatiereDansCoursAEvaluer;
    std::vector<std::unique_ptr<TContrainteIndirecteCours>> FContraintesFilles;
    // The mother as the subject constraint, when it is one.
    TContraintesMatieres *FMatieres = nullptr;
    uint32_t FMatiere1 = 0;
    uint32_t FMatiere2 = 0;
    std::array<uint32_t, NombreGenresContrainteMatiere> FSeuil{};
    // The thresholds of the rules: a couple kept for the next evaluation starts from them
    // again, whatever a daughter set meanwhile.
    std::array<uint32_t, NombreGenresContrainteMatiere> FSeuilDesRegles{};
    std::array<uint32_t, NombreGenresContrainteMatiere> FNumeroContrainte{};
};

// The subject rules of the evaluated class (or of the class of a class part): one couple per
// pair of subjects that concerns the course, made for one evaluation of the resource.
class TContraintesMatieres : public TContrainteIndirecteCours {
public:
    TContraintesMatieres(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics);
    ~TContraintesMatieres() override;

    void TracerProfil(const QString &APrefixe) override;
    void InitialiserProfil() override;
    // Only for a class or a class part.
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // The rules that open a couple for the evaluated course in class AClasse, ascending: each
    // pair through its first acceptable rule, a pair of two subjects of the course from its
    // smaller subject (a forbidden succession keeps its direction), and the directed kinds
    // also from the second subject.
    TCardinalDynArray ContraintesDesCouples(uint32_t AClasse) const;

    // The subjects the cousin being applied gives to the evaluated resource; empty outside
    // AppliquerCousin.
    const TypeEnsembleCardinal &MatieresDuCousin() const { return FMatieresDuCousin; }
    const std::vector<std::unique_ptr<TContrainteCoupleMatieres>> &Couples() const {
        return FContraintesFilles;
    }
    TProfilCalcul *ProfilDetaille(TypeIncompatibiliteMatiereClasse AGenre) const {
        return ProfilsDetailles[AGenre].get();
    }

    std::array<std::unique_ptr<TProfilCalcul>, NombreGenresContrainteMatiere> ProfilsDetailles;

protected:
    virtual std::unique_ptr<TContrainteCoupleMatieres>
    CreerCouple(const TypeContrainteMatiereClasse &APourCMC);

private:
    void Liberer();
    // The couple of rule ANumero, kept from an earlier evaluation or made now.
    std::unique_ptr<TContrainteCoupleMatieres> PrendreCouple(uint32_t ANumero);
    // Emptied when a row but a course's place has changed since they were kept.
    void ValiderGardes();

    std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FContraintesFilles;
    // The rule each couple of FContraintesFilles was made from.
    std::vector<uint32_t> FReglesDesCouples;
    TypeEnsembleCardinal FMatieresDuCousin;
    // The couples finalised, by rule, and the rules of the couples by class and subjects of
    // the evaluated course: both read the rule table only, so they are kept while no row but
    // a course's place or state is written (every evaluation of a class course made and freed
    // them, with their violation records and tables).
    std::unordered_map<uint32_t, std::unique_ptr<TContrainteCoupleMatieres>> FCouplesGardes;
    std::map<std::vector<uint32_t>, std::vector<uint32_t>> FReglesGardees;
    uint64_t FGenerationGardes = UINT64_MAX;
};

#pragma once

#include "calc/contrats/CoursComplices.h"
#include "core/objets/ObjetInterfacable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TBaseViVur;
class TGestionViolations;
class TGestionViolationsTmp;

// The places still open to a course (0 when it cannot be planned): the solver's counter,
// given by whoever registers the creator.
using TypeCompteurPlacesOuvertes =
    std::function<int32_t(uint32_t ACours, TValeursPlacesAssouplies &AValeursPlaces,
                          const TypeDateEffet &ADateEffet, TypeDomaine ADomaine)>;

// One distinct way of clearing violations: move any one of GenantsUniques, or all of
// GenantsCollectif together.
struct TypeComplicesDeViolation {
    TypeEnsembleCardinal NumerosViolations; // left empty: no calculation-trace option here
    TypeEnsembleCardinal GenantsUniques;
    TypeEnsembleCardinal GenantsCollectif;
};

// The courses of one diagnostic, each with the subject constraint of its violation (0: none).
using TypeEnsembleCardinalCardinal = std::set<std::pair<uint32_t, uint32_t>>;
using TypeComplicesParDiagnostic = std::array<TypeEnsembleCardinalCardinal, NombreDiagnostics>;

// Complexity of a course: duration times resource relations, less 1000 per open place.
int32_t ComplexiteCours(TBaseViVur &ABase, uint32_t ACours, int32_t APlacesOuvertes);

class TEnsembleGenant {
public:
    explicit TEnsembleGenant(const TypeEnsembleCardinal &AIndices) : FEnsemble(AIndices) {}
    void CalculerComplexite(TBaseViVur &ABase, const TypeCompteurPlacesOuvertes &ACompteur,
                            TValeursPlacesAssouplies &AValeursPlaces,
                            const TypeDateEffet &ADateEffet, TypeDomaine ADomaine);

    TypeEnsembleCardinal FEnsemble;
    int32_t FMaxComplexite = std::numeric_limits<int32_t>::min();
    int32_t FSommeComplexite = 0;
};

// The courses in the way of a course, over the violations of the base's manager (where it
// stands) or of a private manager (where it is being tried).
class TCoursComplices : public TObjetInterfacable, public ICoursComplices {
    TAV_INTERFACES(TCoursComplices, TObjetInterfacable, ICoursComplices)
public:
    // Complete enumeration paths examined at most per call, so that a course hampered by
    // many violations cannot make it explode: 79 diagnostics times ten ways each.
    static constexpr int32_t NombreMaxCheminsExamines = 790;

    TCoursComplices(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                    TypeDomaine ADomaineAffichage, TypeCompteurPlacesOuvertes ACompteur);
    ~TCoursComplices() override;

    bool ChercherPourCoursPose(uint32_t ANumCours, TValeursPlacesAssouplies &AValPlaces,
                               TypeDomaine ADomaine, const TypeDiagnostics &ADiagnostics,
                               bool AModeAutomatique);
    bool ChercherPourCoursNumeroEvalue(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                       const TypeDiagnostics &ADiagnostics,
                                       TValeursPlacesAssouplies &AValeursPlaces, uint32_t APlace,
                                       TypeGenrePeriode AFrequence,
                                       bool ASeulementSiViolationForcee,
                                       bool AModeAutomatique) override;
    int32_t TrouverEtTrierEnsemblesGenants(int32_t ANbMaxGenants,
                                           TValeursPlacesAssouplies &AValeursPlaces) override;
    TypeEnsembleCardinal GetEnsemblesGenants(int32_t AIndice) const override;
    // For display: every course taking part in each diagnostic of ADiagnostics that the
    // course would cause at APlace on the weeks of AFrequence, its present place not
    // counted. The base is left as it was. True when any diagnostic has one.
    bool ChercherTousComplicesCoursNumero(TValeursPlacesAssouplies &AValPlaces,
                                          uint32_t ANumeroCours, TypeDomaine ADomaine,
                                          const TypeDiagnostics &ADiagnostics, uint32_t APlace,
                                          TypeGenrePeriode AFrequence, bool AModeAutomatique,
                                          TypeComplicesParDiagnostic &AComplices);

    int32_t NombreEnsemblesGenants() const { return int32_t(FEnsemblesGenants.size()); }
    const std::vector<TypeComplicesDeViolation> &Complices() const { return FComplices; }
    const TEnsembleGenant &EnsembleGenant(int32_t AIndice) const {
        return *FEnsemblesGenants.at(size_t(AIndice));
    }
    // The entries of a search, for a caller that has them from elsewhere.
    void FixerComplices(std::vector<TypeComplicesDeViolation> AComplices) {
        FComplices = std::move(AComplices);
    }

private:
    bool Chercher(TGestionViolations &AGestion, uint32_t ACours, TypeDomaine ADomaine,
                  const TypeDiagnostics &ADiagnostics, bool AFiltrerForcees);
    void AjouterComplices(TGestionViolations &AGestion, uint32_t ACours, uint32_t AViolation,
                          TypeDomaine ADomaine);
    void Enumerer(size_t AEntree, const TypeEnsembleCardinal &AEnsemble, int32_t ANbMax,
                  int32_t &AChemins);

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    TypeDomaine FDomaineAffichage;
    TypeCompteurPlacesOuvertes FCompteur;
    std::vector<TypeComplicesDeViolation> FComplices;
    TValeursPlacesAssouplies *FValeursPlaces = nullptr;
    std::vector<std::unique_ptr<TEnsembleGenant>> FEnsemblesGenants;
    std::unique_ptr<TGestionViolationsTmp> FViolationsTmp;
};

// The placed courses that share a resource with the course (a father: through its children)
// and hold a class or class part during a lunch service of the day of APlace, on the weeks
// of AFrequence: those that push the lunch maxima over, added as (course, 0).
void AjouterComplicesDemiPension(TBaseViVur &ABase, uint32_t ACours, uint32_t APlace,
                                 TypeGenrePeriode AFrequence,
                                 TypeEnsembleCardinalCardinal &AComplices);

// Registers in the base's extension dictionary the creator of the search objects.
void EnregistrerCoursComplices(TBaseViVur &ABase, TypeCompteurPlacesOuvertes ACompteur);

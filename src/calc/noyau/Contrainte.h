#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/types/Diagnostic.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBaseViVur;
class TContexteContraintes;
class TJeuDeContraintes;
class TProfilCalcul;
class TValeursIntermediaires;
class TValeursPlaces;

// A rule that writes into the values of the evaluated course: it forbids start places,
// raises or lowers their scores, or counts what related courses use up. It knows its set
// and its mother constraint without owning them.
class TContrainte {
public:
    // In the set of its mother when one is given, else in none until a set adds it. With
    // profiling traced, its profile is made at once.
    TContrainte(TBaseViVur &ABaseViVur, const TypeDiagnostics &ADiagnostics,
                TContrainte *AContrainteMere = nullptr);
    // Leaves its set, which frees nothing else.
    virtual ~TContrainte();
    TContrainte(const TContrainte &) = delete;
    TContrainte &operator=(const TContrainte &) = delete;

    // Six blanks, one more per mother up the chain, then the class name.
    virtual QString StrPourTrace() const;
    // Only a profile that has counted time.
    virtual void TracerProfil(const QString &APrefixe);
    // Made, named after the class, when missing, else reset.
    virtual void InitialiserProfil();
    // Never outside a set; always when it declares no diagnosis; otherwise unless every
    // diagnosis it declares is inactive in the set's context. ADomaine is the subclasses'.
    virtual bool Applicable(TypeDomaine ADomaine) const;

    // The set's context; nil outside a set.
    TContexteContraintes *Contexte() const;
    TJeuDeContraintes *Jeu() const { return FJeu; }
    TContrainte *ContrainteMere() const { return FContrainteMere; }
    const TypeDiagnostics &Diagnostics() const { return FDiagnostics; }
    // The class name of the constraint, as the traces and profiles show it.
    QString NomClasse() const;

    std::unique_ptr<TProfilCalcul> Profil;

protected:
    // For a constraint that keeps daughters of its own between evaluations: a kept daughter
    // names no set, so that it leaves none when it goes (the set may be gone by then), and is
    // given its mother's set again when taken back.
    static void RattacherAuJeu(TContrainte &AContrainte, TJeuDeContraintes *AJeu) {
        AContrainte.FJeu = AJeu;
    }

    TBaseViVur &FBaseViVur;
    // Empty: always relevant.
    TypeDiagnostics FDiagnostics;
    TJeuDeContraintes *FJeu = nullptr;
    TContrainte *FContrainteMere = nullptr;

private:
    friend class TJeuDeContraintes;
};

// A constraint applied once per evaluation.
class TContrainteDirecte : public TContrainte {
public:
    using TContrainte::TContrainte;
    virtual void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) = 0;
};

// A constraint applied over the related courses, through counters bound to the values for
// one evaluation: Initialiser takes them from the reserve, AppliquerSurCousins decrements
// them, Finaliser gives them back.
class TContrainteIndirecte : public TContrainte {
public:
    using TContrainte::TContrainte;
    ~TContrainteIndirecte() override;

    // Appends a blank and the related course being applied.
    QString StrPourTrace() const override;
    virtual void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine);
    // ACousins: the numbers of the related-course relations.
    virtual void AppliquerSurCousins(const TCardinalDynArray &ACousins,
                                     TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) = 0;
    virtual void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine);

    // Nil beyond the counters or while they are not bound.
    TValeursIntermediaires *ValeursIntermediairesNumero(int32_t AIndice) const;
    TValeursIntermediaires *PremieresValeursIntermediaires() const {
        return ValeursIntermediairesNumero(0);
    }
    // The number of counters; a counter dropped while bound goes back to the reserve.
    void DimensionnerValeursIntermediaires(int32_t ANombre);
    int32_t NombreValeursIntermediaires() const { return int32_t(FValeursIntermediaires.size()); }

protected:
    QString FStrCousinATracer;
    std::vector<TValeursIntermediaires *> FValeursIntermediaires;
};

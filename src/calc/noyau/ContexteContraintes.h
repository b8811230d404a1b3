#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

enum TypeOptionEvaluation : uint8_t {
    oeAvecMeilleurePlace,
    oeAvecSolutionEchec,
    oeAvecDiagnostic,
    oeAvecPlaceUnique,
    oeAvecRessourceARemplacer,
    oeAvecPermutations,
    oeAvecPlacesGenantesForcees
};
using TypeOptionsEvaluation =
    TEnsembleDe<TypeOptionEvaluation, oeAvecMeilleurePlace, oeAvecPlacesGenantesForcees>;

struct TypeCoursAEvaluer {
    uint32_t Numero = 0;
    uint32_t Duree = 0;
    int32_t NonUrgence = 0;
    // The single place evaluated under oeAvecPlaceUnique.
    uint32_t PlaceUnique = 0;
};

struct TypeRessourceContexte {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
};

// What one evaluation evaluates and how: the grid, the course, the resources, the options
// and the kinds of diagnosis the constraints must not emit.
class TContexteContraintes {
public:
    explicit TContexteContraintes(const TypeInfoGrilleCalcul &AInfoBase);
    virtual ~TContexteContraintes() = default;
    TContexteContraintes(const TContexteContraintes &) = delete;
    TContexteContraintes &operator=(const TContexteContraintes &) = delete;

    // A context of the same class and grid, filled by CopierDans.
    virtual std::unique_ptr<TContexteContraintes> Cloner() const;
    virtual void CopierDans(TContexteContraintes &ACible) const;
    // Around the application of a level over the related courses: its constraints may share
    // what they read of them, only within it (another list may later sit at the same
    // address). Nothing is shared here.
    virtual void OuvrirNiveauCousins() {}
    virtual void FermerNiveauCousins() {}

    const TypeDiagnostics &DiagnosticsInactifs() const { return FDiagnosticsInactifs; }
    // The occupations and out-of-grid starts can never be switched off.
    void SetDiagnosticsInactifs(const TypeDiagnostics &ADiagnostics);
    // "[ avMP avSE avDiag PU=12 RR=Salle/4 ]": the marks of the options present.
    QString StrOptionsEvaluation() const;
    bool AvecOption(TypeOptionEvaluation AOption) const {
        return OptionsEvaluation.Contient(AOption);
    }
    bool PlaceEstAEvaluer(uint32_t APlace) const {
        return !AvecOption(oeAvecPlaceUnique) || APlace == CoursAEvaluer.PlaceUnique;
    }

    TypeInfoGrilleCalcul InfoBase;
    TypeOptionsEvaluation OptionsEvaluation;
    TypeCoursAEvaluer CoursAEvaluer;
    TypeRessourceContexte RessourceARemplacer;
    TypeRessourceContexte RessourceAEvaluer;
    bool AvecCouleursPartielles = true;

private:
    TypeDiagnostics FDiagnosticsInactifs;
};

// The minimum and the maximum of a list; an empty list raises EArgumentException.
uint32_t MinimumListe(const QList<uint32_t> &AListe);
uint32_t MaximumListe(const QList<uint32_t> &AListe);

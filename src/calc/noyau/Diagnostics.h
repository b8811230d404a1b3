#pragma once

#include "calc/noyau/ContexteContraintes.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/Diagnostic.h"
#include "school/types/RessourceEx.h"

#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TBaseViVur;

struct TypeDomaineMatieres {
    TypeDomaine Domaine;
    TypeMatieresDuDiagnostic Matieres;
};

// The diagnoses of one place: a few kinds with their cycles and subjects, and the class
// parts linked to the diagnoses of each cycle. Kept allocated across evaluations.
struct TypeCaseDiagnostic {
    struct TEntree {
        TypeDiagnostic Genre;
        TypeDomaineMatieres Valeur;
    };
    std::vector<TEntree> DomaineMatieres;
    // Indexed by cycle (0 to 63), empty until a part is linked at this place.
    std::vector<TypeEnsembleCardinal> PartiesLiees;
    // The kinds of DomaineMatieres and, for each, its entry there: a record finds its entry
    // and a read over the whole filter takes the set, without a scan. Written only through
    // Ajouter and Vider; a position is valid only while its kind is in the set.
    TypeDiagnostics Genres;
    std::array<uint8_t, NombreDiagnostics> Positions{};

    void Vider() {
        DomaineMatieres.clear();
        PartiesLiees.clear();
        Genres.Vider();
    }
    TypeDomaineMatieres *Trouver(TypeDiagnostic AGenre);
    // The entry of AGenre, made with an empty domain when missing.
    TypeDomaineMatieres &Ajouter(TypeDiagnostic AGenre);
};

inline TypeDomaineMatieres *TypeCaseDiagnostic::Trouver(TypeDiagnostic AGenre) {
    if (TypeDiagnostics::EstMembre(AGenre))
        return Genres.Contient(AGenre) ? &DomaineMatieres[Positions[AGenre]].Valeur : nullptr;
    // A value outside the kinds has no position: looked for as it was recorded.
    for (TEntree &e : DomaineMatieres)
        if (e.Genre == AGenre) return &e.Valeur;
    return nullptr;
}

inline TypeDomaineMatieres &TypeCaseDiagnostic::Ajouter(TypeDiagnostic AGenre) {
    if (TypeDomaineMatieres *v = Trouver(AGenre)) return *v;
    if (TypeDiagnostics::EstMembre(AGenre)) {
        Positions[AGenre] = uint8_t(DomaineMatieres.size());
        Genres.Inclure(AGenre);
    }
    return DomaineMatieres.emplace_back(TEntree{AGenre, {}}).Valeur;
}

// The diagnoses of one subject (the course, a resource, or all together), place by place.
// Only the cycles of the filter are ever recorded or reported.
class TDiagnostic {
public:
    TDiagnostic(uint32_t APlaceInitiale, uint32_t ANombre, TypeDomaine ADomaineFiltre);

    uint32_t PlaceInitiale() const { return FPlaceInitiale; }
    uint32_t Nombre() const { return FNombre; }
    TypeDomaine DomaineFiltre() const { return FDomaineFiltre; }

    void Initialiser();
    // Records nothing until assigned again.
    void Vider();
    void Assign(const TDiagnostic &ASource);
    static void Duplicate(const TDiagnostic *ASource, std::unique_ptr<TDiagnostic> &ACible);

    void Ajouter(TypeDomaine ADomaine, uint32_t APlace, TypeDiagnostic AGenre, uint32_t AMat1,
                 uint32_t AMat2, const QList<uint32_t> &APartiesLiees);
    void SetMatieres(TypeDiagnostic AGenre, uint32_t APlace, uint32_t AMat1, uint32_t AMat2);
    void AjouterPartiesLiees(TypeDomaine ADomaine, uint32_t APlace,
                             const QList<uint32_t> &APartiesLiees);
    // A half-board slot without service hides the half-board maxima.
    TypeDiagnostics GetDiagnostics(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeMatieresParDiagnostic GetMatieres(uint32_t APlace) const;
    QList<uint32_t> GetPartiesLiees(TypeDomaine ADomaine, uint32_t APlace) const;
    // Subjects and linked parts of the place are lost.
    void SetDiagnostics(TypeDomaine ADomaine, uint32_t APlace, const TypeDiagnostics &AGenres);

private:
    // Two pairs of subjects at most, the same pair once.
    static void AjouterMatieres(TypeMatieresDuDiagnostic &AMatieres, uint32_t AMat1,
                                uint32_t AMat2);
    TypeCaseDiagnostic *Case(uint32_t APlace) {
        const uint32_t i = APlace - FPlaceInitiale;
        return APlace >= FPlaceInitiale && i < FNombre ? &FTable[i] : nullptr;
    }
    const TypeCaseDiagnostic *Case(uint32_t APlace) const {
        const uint32_t i = APlace - FPlaceInitiale;
        return APlace >= FPlaceInitiale && i < FNombre ? &FTable[i] : nullptr;
    }

    TypeDomaine FDomaineFiltre;
    uint32_t FPlaceInitiale;
    uint32_t FNombre;
    std::vector<TypeCaseDiagnostic> FTable;
};

// The whole diagnosis of one evaluation: per resource, for the course, per start place and
// per grid cell of a range.
class TDiagnostics {
public:
    TDiagnostics(TBaseViVur &ABase, TypeDomaine ADomaineFiltre);
    static std::unique_ptr<TDiagnostics> CreateNonStd(TBaseViVur &ABase, uint32_t ANombrePlaces,
                                                      TypeDomaine ADomaineFiltre);
    // Places APlace and APlace + 1.
    static std::unique_ptr<TDiagnostics> CreatePlaceUnique(TBaseViVur &ABase, uint32_t APlace,
                                                           TypeDomaine ADomaineFiltre);
    static std::unique_ptr<TDiagnostics> CreateVide(const TDiagnostics &ASource);
    // With a clone of the source's context, owned by the copy.
    static std::unique_ptr<TDiagnostics> CreateCopie(const TDiagnostics &ASource);
    ~TDiagnostics();
    TDiagnostics(const TDiagnostics &) = delete;
    TDiagnostics &operator=(const TDiagnostics &) = delete;

    TContexteContraintes *Contexte() const { return FContexte; }
    TypeDomaine DomaineFiltre() const { return FDomaineFiltre; }
    uint32_t PlaceInitiale() const { return FPlaceInitiale; }
    uint32_t NombrePlaces() const { return FNombrePlaces; }

    void Initialiser(TContexteContraintes *AContexte);
    // Every diagnosis is forgotten and so is the context; base, range and filter stay, and
    // the next Initialiser starts again. A private context stays alive, as in Initialiser.
    void Vider();
    void Ajouter(uint32_t ACycle, uint32_t APlace, TypeDiagnostic AGenre, bool APourRessource,
                 uint32_t AMat1 = 0, uint32_t AMat2 = 0, const QList<uint32_t> &AParties = {});
    void Ajouter(TypeDomaine ADomaine, uint32_t APlace, TypeDiagnostic AGenre, bool APourRessource,
                 uint32_t AMat1 = 0, uint32_t AMat2 = 0, const QList<uint32_t> &AParties = {});
    void AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                              uint32_t APlace, TypeDiagnostic ADiag, bool APourRessource,
                              uint32_t AMat1 = 0, uint32_t AMat2 = 0,
                              const QList<uint32_t> &AParties = {});
    void AjouterPourPlage(TypeDomaine ADomaine, uint32_t APremiere, uint32_t ADerniere,
                          TypeDiagnostic AGenre);

    TypeDiagnostics GetDiagnosticsPlace(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics GetDiagnosticsPlage(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics GetDiagnosticsCours(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics
    DiagnosticsRessourceNumeroDuGenrePlusMatieres(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine, uint32_t APlace,
                                                  TypeMatieresParDiagnostic &AMatieres) const;
    TypeDiagnostics
    DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeDomaine ADomaine, uint32_t APlace,
                                                      TypeEnsembleCardinal &AParties) const;
    // Over the components of a group, in the order of the group's relations.
    TypeDiagnostics DiagnosticsRessourceGroupeCumulard(TBaseViVur &ABase, TypeGenreRessource AGenre,
                                                       uint32_t ANumero, uint32_t APlace,
                                                       TypeDomaine ADomaine,
                                                       TypeMatieresParDiagnostic &AMatieres) const;
    TypeDiagnostics DiagnosticsCumulRessources(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics DiagnosticsCumulRessourcesSalles(TypeDomaine ADomaine, uint32_t APlace) const;
    TypeDiagnostics DiagnosticsCumulRessourcesNonSalles(TypeDomaine ADomaine,
                                                        uint32_t APlace) const;
    // The course's diagnostic (as InvalideEx 0) first, then each resource's in the order of
    // (genre, number); stops at the first treatment answering true and answers that.
    using TypeTraitementDiagnostic =
        std::function<bool(const TypeRessourceEx &, const TDiagnostic &)>;
    bool ParcourirDiagnosticsBrutsRessources(const TypeTraitementDiagnostic &ATraitement) const;
    void RecopierDiagnosticsALaPlace(const TDiagnostics &ASource, TypeDomaine ADomaine,
                                     uint32_t APlace);
    // The kinds to show on one grid cell.
    TypeDiagnostics DiagnosticsPlageAdapte(TypeDomaine ADomaine, uint32_t APlace) const;

private:
    TDiagnostics(TBaseViVur &ABase, uint32_t APlaceInitiale, uint32_t ANombrePlaces,
                 TypeDomaine ADomaineFiltre);
    TDiagnostic *DiagnosticDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);
    const TDiagnostic *DiagnosticDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    void Enregistrer(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine D, uint32_t APlace,
                     TypeDiagnostic ADiag, bool APourRessource, uint32_t AMat1, uint32_t AMat2,
                     const QList<uint32_t> &AParties);
    TypeDiagnostics CumulRessources(TypeDomaine ADomaine, uint32_t APlace, int AFiltreSalles) const;

    TypeDomaine FDomaineFiltre;
    uint32_t FPlaceInitiale;
    uint32_t FNombrePlaces;
    std::map<TypeRessourceEx, std::unique_ptr<TDiagnostic>> FDicParRessource;
    TDiagnostic FDiagCumulPlaces;
    TDiagnostic FDiagCumulPlages;
    TDiagnostic FDiagCoursPlaces;
    TContexteContraintes *FContexte = nullptr;
    std::unique_ptr<TContexteContraintes> FContextePrive;
    TBaseViVur &FBaseViVur;
};

#pragma once

// The table behind the window that edits a teachers' rights profile: one row per node of the
// rights tree, a working copy of the profile, the aggregated cells, show and hide, the edits
// with their propagation, and the write of the changed blocks through the profile service.

#include "users/autorisations/DroitsProfesseur.h"

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/index/Xi.h"

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TBaseViVur;

// Told when the table changes; the window implements it.
struct IEcouteurAffichageProfDroits : IInterface {
    TAV_GUID("{6B1F0D52-3C8E-4A71-9E25-D47A0C8B19F3}")
    virtual void DebutLecture() = 0;
    virtual void DebutLectureSuite() = 0;
    virtual void FinLecture() = 0;
    virtual void Vide() = 0;
    virtual void Ligne(const QString &ALibelle, uint32_t ANumero) = 0;
    virtual void Filtre() = 0;
};

class TAffichageProfDroitsAutorisation : public TXi<TypeAffichageProfDroitsAutorisation> {
public:
    // AGenre: 3 all four genres, 2 D, V and I, any other the timetable genre only.
    TAffichageProfDroitsAutorisation(TBaseViVur &ABase, bool AOption, int32_t AGenre,
                                     TypeCategoriesGuiProfDroit ADeployees);
    ~TAffichageProfDroitsAutorisation() override;

    // The genres the profile has active (the active-genres test).
    virtual TypeGenresProfDroitAutorisation
    GenresActifsDuProfil(const TypeAutorisationProfesseur &AProfil) const;
    // Every right that can exist in the Internet or Tav genre counts as existing there.
    virtual bool AvecSynchronisationProduits() const { return false; }

    void ChargerProfil(uint32_t ANumeroProfil);
    void AffecterEcouteur(const TPtr<IEcouteurAffichageProfDroits> &AEcouteur);

    int32_t NombreLignes() const;
    // The visible row at APosition (from 0), the default record when none.
    TypeAffichageProfDroitsAutorisation LigneALaPosition(int32_t APosition) const;
    void Selectionner(int32_t APosition);
    // The selected row's position, its category row's when it is hidden, or 0.
    int32_t PositionSelection() const;

    void DeployerTout(bool ADeployer);
    void BasculerCategorie(TypeGuiProfDroitCategorie ACategorie);
    bool EstDeployee(TypeGuiProfDroitCategorie ACategorie) const;
    bool ToutEstDeploye() const;
    TypeCategoriesGuiProfDroit CategoriesDeployees() const;
    // Whether the filter changed.
    bool Filtrer(bool AActif, const TCardinalDynArray &AArticles);

    // Whether anything changed; false for another profile than the one shown.
    bool BasculerCoche(uint32_t ANumeroProfil, int32_t APosition,
                       TypeGenreProfDroitAutorisation AGenre);
    bool ModifierNombre(uint32_t ANumeroProfil, int32_t APosition,
                        TypeGenreProfDroitAutorisation AGenre, int32_t AValeur);
    // False (and 0 to 0) for a row that is not an editable number.
    bool BornesNombre(uint32_t ANumeroProfil, int32_t APosition,
                      TypeGenreProfDroitAutorisation AGenre, int32_t &AMin, int32_t &AMax,
                      int32_t &AValeur) const;
    // The widest label: text width plus level times the indent.
    int32_t LargeurColonne(const std::function<int32_t(const QString &)> &ALargeurTexte,
                           int32_t AIndentation) const;

    uint32_t NumeroProfil() const { return FNumeroProfil; }
    const TypeAutorisationProfesseur &Profil() const { return FProfil; }
    const TBlocDroitsTav &BlocTav() const { return FTav; }
    TypeGenresProfDroitAutorisation GenresActifs() const { return FGenresActifs; }
    TypeGenresProfDroitAutorisation GenresAffiches() const { return FGenresAffiches; }
    void SetGenresAffiches(TypeGenresProfDroitAutorisation AGenres) {
        FGenresAffiches = AGenres & FGenresTable;
    }
    // The article of a right's first row; 0 when none.
    uint32_t NumeroDeDroit(TypeIdGuiProfDroitAutorisation ADroit) const;
    uint32_t NumeroDeCategorie(TypeGuiProfDroitCategorie ACategorie) const;

protected:
    TBaseViVur &Base() const { return FBase; }
    // Off while the synchronisation writes: the interlocks that follow a user's own edit
    // stay out of it.
    bool FEcritureUtilisateur = true;
    // Writes one genre of one row: upward first, then the value with its interlocks, then
    // downward; AChange collects the genres to save. ADirect: a write of the user's.
    bool EcrireValeur(uint32_t ANumero, TypeGenreProfDroitAutorisation AGenre,
                      const TypeValeurDroitProf &AValeur, bool ADirect, bool AAutresGenres,
                      TypeGenresProfDroitAutorisation &AChange);
    // Writes the blocks of the genres back through the profile service.
    void Enregistrer(TypeGenresProfDroitAutorisation AGenres);
    // Reads every row's values, then the aggregated cells.
    void LireValeurs(bool ANotifier);

private:
    void ConstruireArbre();
    void RecalculerTriEtVisibilite();
    bool CalculerVisible(uint32_t ANumero, const TypeAffichageProfDroitsAutorisation &ALigne) const;
    void LireLigne(TypeAffichageProfDroitsAutorisation &ALigne) const;
    TypeGenresProfDroitAutorisation
    GenresPossibles(const TArbreDroitsProfesseur::TDroit &ADroit) const;
    void CalculerGlobal(TypeAffichageProfDroitsAutorisation &ALigne) const;
    void CalculerCategories();
    uint32_t NumeroALaPosition(int32_t APosition) const;
    bool ValeurCochee(TypeIdGuiProfDroitAutorisation ADroit,
                      TypeGenreProfDroitAutorisation AGenre) const;
    void EcrireDansProfil(const TArbreDroitsProfesseur::TDroit &ADroit,
                          TypeGenreProfDroitAutorisation AGenre, const TypeValeurDroitProf &AValeur,
                          bool ADirect, TypeGenresProfDroitAutorisation &AChange);
    void AppliquerVerrouillages(TypeIdGuiProfDroitAutorisation ADroit,
                                TypeGenreProfDroitAutorisation AGenre, bool AValeur, bool ADirect,
                                TypeGenresProfDroitAutorisation &AChange);
    void EcrireDroit(TypeIdGuiProfDroitAutorisation ADroit, TypeGenreProfDroitAutorisation AGenre,
                     bool AValeur, bool ADirect, TypeGenresProfDroitAutorisation &AChange);
    void RelireLigne(uint32_t ANumero);
    void Rafraichir();

    TBaseViVur &FBase;
    bool FOption;
    TypeGenresProfDroitAutorisation FGenresTable;
    TypeGenresProfDroitAutorisation FGenresAffiches;
    TypeCategoriesGuiProfDroit FDeployees;
    uint32_t FNumeroProfil = 0;
    TypeAutorisationProfesseur FProfil;
    TBlocDroitsTav FTav;
    TypeGenresProfDroitAutorisation FGenresActifs = 0;
    TypeGenresProfDroitAutorisation FGenresActifsAuChargement = 0;
    TIndexComparaison<TypeAffichageProfDroitsAutorisation> *FIndexVisibles;
    TIndexComparaison<TypeAffichageProfDroitsAutorisation> *FIndexDroit;
    TIndexComparaison<TypeAffichageProfDroitsAutorisation> *FIndexCategorie;
    TIndexComparaison<TypeAffichageProfDroitsAutorisation> *FIndexPere;
    TPtr<IChampTri> FTri;
    TPtr<IMajChampBool> FVisible;
    uint32_t FSelection = 0;
    TPtr<IEcouteurAffichageProfDroits> FEcouteur;
    bool FFiltreActif = false;
    std::unique_ptr<TEnsembleNumerosArticles> FFiltre;
    TypeCategoriesGuiProfDroit FCategoriesFiltrees = 0;
    // Whether a write comes from the Global tick of category 8, which re-ticks 75 to 80.
    bool FGlobalFeuilleAppel = false;
};

// Brings the genres of a profile into line, on a private table that counts every genre as
// active and every right as existing wherever its category can give it.
class TAffichageProfDroitsAutorisationSynchroProduits : public TAffichageProfDroitsAutorisation {
public:
    explicit TAffichageProfDroitsAutorisationSynchroProduits(TBaseViVur &ABase);

    TypeGenresProfDroitAutorisation
    GenresActifsDuProfil(const TypeAutorisationProfesseur &AProfil) const override;
    bool AvecSynchronisationProduits() const override { return true; }

    // For every right whose genres disagree, the source genre's value (Tav in the timetable
    // application, Dorvane otherwise) into every genre holding it; one save at most.
    static void SynchroniserProduits(TBaseViVur &ABase, uint32_t ANumeroProfil);

private:
    void Synchroniser();
};
